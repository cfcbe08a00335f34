#include "app/core/ConfiguredStations.h"

#include "app/core/SystemData.h"

int CurrentStation = 0;
QStringList ConfiguredStations{QString()};
std::int16_t ConfiguredCount = 0;

int StationIndex(std::optional<int> station)
{
    const int s = station.value_or(CurrentStation);
    for (int k = 0; k < ConfiguredCount && k < ConfiguredStations.size(); ++k) {
        if (ConfiguredStations[k].toInt() == s) {
            return k;
        }
    }
    return -1;
}

void BuildConfiguredStationList()
{
    QStringList list;
    for (int s = 0; s < kStationCount; ++s) {
        if (!StationTable.Station[static_cast<std::size_t>(s)].ModelName.Trimmed().isEmpty()) {
            list.append(QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0')));
        }
    }
    ConfiguredCount = static_cast<std::int16_t>(list.size());
    if (!list.isEmpty()) {
        ConfiguredStations = list;
    }
}
