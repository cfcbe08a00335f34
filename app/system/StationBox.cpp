/*
 * Settles typed text against ConfiguredStations: a listed number from 0 to 31 takes the list's
 * spelling, and other input falls back to CurrentStation in two digits.
 */
#include "app/system/StationBox.h"

#include "app/core/SystemDataRecord.h"
#include "modelfile/CommaItems.h"

namespace {

QString TwoDigits(int station)
{
    return QStringLiteral("%1").arg(station, 2, 10, QLatin1Char('0'));
}

}  // namespace

int ValidateStationBox(QString& text)
{
    const QString none = QStringLiteral("--");
    if (text == none) {
        return -1;
    }
    if (SystemData().ConfiguredCount == 0) {
        text = none;
        return -1;
    }
    if (!text.trimmed().isEmpty()) {
        const auto n = ToInteger(LeadingNumber(text.toStdString()));
        for (int k = 0;
             n && *n >= 0 && *n <= 31 && k < SystemData().ConfiguredCount && k < SystemData().ConfiguredStations.size();
             ++k) {
            // Numbers are compared, not texts, so a typed 5 finds the entry "05" and the box then
            // shows "05".
            if (SystemData().ConfiguredStations[k].toInt() == *n) {
                text = SystemData().ConfiguredStations[k];
                return *n;
            }
        }
    }
    text = TwoDigits(SystemData().CurrentStation);
    return SystemData().CurrentStation;
}
