/*
 * Builds the stop messages by putting the two-digit station into string-table texts. A result that
 * is no drive refusal, a time-out included, gets the text for a stop that did not arrive.
 */
#include "app/link/RunStopTexts.h"

#include "app/core/StringTable.h"
#include "app/link/ResultCodes.h"

namespace {

constexpr int kTextNotReached = 4040;
constexpr int kTextNotTaken = 4041;
constexpr int kTextStopTaken = 4913;

}  // namespace

QString StopStation(int station)
{
    return QStringLiteral("%1").arg(station, 2, 10, QLatin1Char('0'));
}

QString StopRefusedText(int station, std::uint32_t result)
{
    return LoadText(IsDriveRefusal(result) ? kTextNotTaken : kTextNotReached).arg(StopStation(station));
}

QString StopTakenText(const QString& stations)
{
    return LoadText(kTextStopTaken).arg(stations);
}

QString StopTakenText(int station)
{
    return StopTakenText(StopStation(station));
}
