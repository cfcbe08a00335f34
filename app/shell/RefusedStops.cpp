#include "app/shell/RefusedStops.h"

#include "app/core/StringTable.h"

#include <QStringList>

namespace {

constexpr int kTextNote = 4910;
constexpr int kTextExitAnyway = 4911;
constexpr int kTextStaysOnline = 4912;

}  // namespace

QString RefusedStations(const std::vector<DriveRunRegistry::Failure>& refused)
{
    QStringList stations;
    for (const DriveRunRegistry::Failure& failure : refused) {
        const QString station = QStringLiteral("%1").arg(failure.Station, 2, 10, QLatin1Char('0'));
        if (!stations.contains(station)) {
            stations << station;
        }
    }
    return stations.join(QStringLiteral(", "));
}

QString StopNotTakenNote(const std::vector<DriveRunRegistry::Failure>& refused)
{
    return refused.empty() ? QString() : LoadText(kTextNote).arg(RefusedStations(refused));
}

QString StaysOnlineText(const std::vector<DriveRunRegistry::Failure>& refused)
{
    return LoadText(kTextStaysOnline).arg(RefusedStations(refused));
}

QString ExitAnywayQuestion(const std::vector<DriveRunRegistry::Failure>& refused)
{
    return LoadText(kTextExitAnyway).arg(RefusedStations(refused));
}
