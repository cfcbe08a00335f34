#include "app/diagnosis/testrun/TestDriveMonitor.h"

#include "app/diagnosis/testrun/TestDriveEntry.h"
#include "app/diagnosis/testrun/TestDriveJog.h"
#include "app/diagnosis/testrun/TestRunLink.h"
#include "app/link/PeriodicReads.h"
#include "app/link/ResultCodes.h"
#include "app/link/ResultTexts.h"
#include "app/link/VbNumbers.h"
#include "modelfile/SeriesCodes.h"

#include <algorithm>

namespace {

constexpr int kOutputFrequency = 1537;
constexpr int kOutputCurrent = 1538;
constexpr int kOutputVoltage = 1539;
constexpr int kMotorSpeed = 1542;
constexpr int kRunAlarm = 3;

bool NoVoltageMonitor(int series)
{
    return series == kSeriesR3 || series == kSeriesN3 || series == kSeriesM3J;
}

}  // namespace

MonitorTick RunMonitorTick(TestRunLink& link, int series, TestDriveJog& jog)
{
    MonitorTick tick;
    if (!link.Online()) {
        tick.Skipped = true;
        return tick;
    }
    const int station = jog.Station();
    if (link.Excluded(station)) {
        const QString noNode = CommErrMsg(kResultNotOpen);
        tick.Frequency.Text = tick.Current.Text = tick.Voltage.Text = noNode;
        return tick;
    }
    MonitorReading reading;
    MonitorReading current;
    MonitorReading voltage;
    // What stands when the station is not asked: the time-out.
    std::uint32_t frequencyResult = kResultTimeout;
    std::optional<std::uint32_t> currentResult;
    std::optional<std::uint32_t> voltageResult;
    // The three reads are one periodic read of the station: the first time-out ends it.
    const std::uint32_t read = PeriodicReads().Read(station, [&] {
        frequencyResult =
            link.ReadMonitor(station, series == kSeriesP3 ? kMotorSpeed : kOutputFrequency, reading);
        if (frequencyResult == kResultTimeout) {
            return frequencyResult;
        }
        currentResult = link.ReadMonitor(station, kOutputCurrent, current);
        if (*currentResult != kResultTimeout) {
            voltageResult = link.ReadMonitor(station, kOutputVoltage, voltage);
        }
        return *currentResult == kResultTimeout || voltageResult == kResultTimeout ? kResultTimeout : frequencyResult;
    });
    if (read == kResultDeferred) {
        // Not asked within the tick's budget: the next tick reads it.
        tick.Skipped = true;
        return tick;
    }
    const float before = jog.Step();
    jog.ResetEntryFormat();
    if (frequencyResult == kResultTimeout) {
        tick.Turning = false;
        tick.Frequency.Text = tick.Current.Text = CommErrMsg(frequencyResult);
        tick.Voltage.Text = NoVoltageMonitor(series) ? QString() : tick.Current.Text;
        tick.EntryFormatChanged = jog.Step() != before;
        return tick;
    }
    if (frequencyResult != kResultOk) {
        tick.Turning = false;
        tick.Frequency.Text = CommErrMsg(frequencyResult);
    } else {
        tick.Frequency = {reading.text, reading.unitText};
        jog.SetDecimals(reading.decimals);
        tick.Turning = reading.value != 0.0f && link.RunState(station) != kRunAlarm;
    }
    tick.EntryFormatChanged = jog.Step() != before;
    const std::uint32_t currentShown = currentResult.value_or(kResultTimeout);
    tick.Current = currentShown == kResultOk ? MonitorPanel{current.text, current.unitText}
                                             : MonitorPanel{CommErrMsg(currentShown), std::nullopt};
    const std::uint32_t voltageShown = voltageResult.value_or(kResultTimeout);
    if (voltageShown == kResultOk) {
        tick.Voltage = {voltage.text, voltage.unitText};
    } else {
        tick.Voltage.Text = NoVoltageMonitor(series) ? QString() : CommErrMsg(voltageShown);
    }
    return tick;
}

int NextMonitorInterval(std::uint32_t tickMs)
{
    return static_cast<int>(std::clamp<std::uint32_t>(tickMs, kMonitorInterval, kSlowMonitorInterval));
}

int NextMotorFrame(int frame, int runState)
{
    if (runState == 1) {
        return (frame + 1) % 4;
    }
    if (runState == 2) {
        return (frame + 3) % 4;
    }
    return frame;
}

QString ReformatEntry(const QString& text, int decimals)
{
    const QString trimmed = text.trimmed();
    if (!IsNumeric(trimmed)) {
        return text;
    }
    return FormatEntry(trimmed.toDouble(), decimals).trimmed();
}

DrivePicture DrivePictureFor(int series, const QString& suffix)
{
    switch (series) {
    case kSeriesR3:
        return {4, true};
    case kSeriesN3:
    case kSeriesM3J:
        return {2, true};
    case kSeriesL3:
        return {suffix.isEmpty() ? 1 : 3, false};
    case kSeriesM4:
        return {5, std::nullopt};
    default:
        return {0, false};
    }
}
