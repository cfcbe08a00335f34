/*
 * Answers a typed station and a spin arrow with the text to show and the station to make current,
 * both returned for the caller to apply.
 */
#include "app/shell/StationSelection.h"

#include "app/core/MonitorLookups.h"
#include "app/core/SystemDataRecord.h"
#include "app/system/StationBox.h"

namespace {

constexpr int kTowardsNext = -1;
constexpr int kTowardsPrevious = 1;

}  // namespace

QString StationBoxText(int station)
{
    return QStringLiteral("%1").arg(station, 2, 10, QLatin1Char('0'));
}

StationChoice LeaveStationBox(const QString& typed, bool listBusy)
{
    QString text = typed;
    const int station = ValidateStationBox(text);
    const int current = SystemData().CurrentStation;
    // An entry that names no usable station (-1) is settled first; the list test below then only
    // puts back a valid one.
    if (station == -1) {
        return {text, std::nullopt};
    }
    if (listBusy) {
        return {StationBoxText(current), std::nullopt};
    }
    if (station == current) {
        return {text, std::nullopt};
    }
    return {text, station};
}

StationStep StepStationBox(const QString& boxText, bool up)
{
    StationStep step;
    // When the step gives no value the text stays as it was, and so does the station read from it.
    step.BoxText = StepStationText(boxText, up ? kTowardsNext : kTowardsPrevious).value_or(boxText);
    bool number = false;
    const int station = step.BoxText.toInt(&number);
    step.Station = number ? station : 0;
    step.FollowStation = SystemData().ConfiguredCount > 1;
    return step;
}
