/*
 * Runs one monitor tick of the test run and turns its result into what the window shows.
 * RunMonitorTick decides how many monitors to read and how urgently, from the jog's run flag and
 * the MonitorTurn kept between ticks, and a frequency read feeds back into both. The caller must
 * pass the same MonitorTurn each time. TakeReadingAges then works from the finished tick, while
 * the remaining functions are plain mappings without state.
 */
#include "app/diagnosis/testrun/TestDriveMonitor.h"

#include "app/diagnosis/testrun/TestDriveEntry.h"
#include "app/diagnosis/testrun/TestDriveJog.h"
#include "app/diagnosis/testrun/TestRunLink.h"
#include "app/link/PeriodicReads.h"
#include "app/link/ResultCodes.h"
#include "app/link/ResultTexts.h"
#include "app/link/VbNumbers.h"
#include "modelfile/SeriesCodes.h"

namespace {

constexpr int kOutputFrequency = 1537;
constexpr int kOutputCurrent = 1538;
constexpr int kOutputVoltage = 1539;
constexpr int kMotorSpeed = 1542;
constexpr int kRunAlarm = 3;
// The monitors in the order of their panels.
constexpr int kFrequency = 0;
constexpr int kVoltage = 2;
constexpr int kMonitors = 3;

bool NoVoltageMonitor(int series)
{
    return series == kSeriesR3 || series == kSeriesN3 || series == kSeriesM3J;
}

}  // namespace

MonitorTick RunMonitorTick(TestRunLink& link, int series, TestDriveJog& jog, MonitorTurn& turn)
{
    MonitorTick tick;
    if (!link.Online()) {
        tick.Skipped = true;
        return tick;
    }
    const int station = jog.Station();
    if (link.Excluded(station)) {
        const QString noNode = CommErrMsg(kResultNotOpen);
        // Read stays false in the three panels, so TakeReadingAges clears their ages; the turn and
        // the jog are left untouched.
        tick.Frequency.Text = tick.Current.Text = tick.Voltage.Text = noNode;
        return tick;
    }
    // Codes and panels share one index, so both arrays must keep the order frequency, current,
    // voltage.
    const int codes[kMonitors] = {series == kSeriesP3 ? kMotorSpeed : kOutputFrequency, kOutputCurrent,
                                  kOutputVoltage};
    MonitorPanel* const panels[kMonitors] = {&tick.Frequency, &tick.Current, &tick.Voltage};
    const float before = jog.Step();
    if (turn.Station != station) {
        // Moving belongs to the previous station's motor; carried over, it would make this
        // station's reads urgent and limit them to the frequency.
        turn.Station = station;
        turn.Moving = false;
    }
    // A run that starts reads its monitors afresh, the frequency first.
    const bool running = jog.RunningFlag() != 0;
    if (running && !turn.Running) {
        turn.Turns = {};
    }
    turn.Running = running;
    // While the program drives the motor, and until it stands still, its monitors go
    // first; once the run ended, the frequency alone (the others come again after it,
    // as read longest ago).
    const bool urgent = running || turn.Moving;
    const bool stopping = !running && turn.Moving;
    (void)turn.Turns.Read(stopping ? 1 : kMonitors, [&](int item) {
        MonitorReading reading;
        const std::uint32_t result = PeriodicReads().Read(
            station, [&] { return link.ReadMonitor(station, codes[item], reading); },
            urgent ? TickBudget::Urgency::Urgent : TickBudget::Urgency::Normal);
        if (result == kResultDeferred) {
            return false;
        }
        if (result == kResultOk) {
            *panels[item] = {reading.text, reading.unitText, true};
        } else {
            // The empty string still counts as a set Text, so the panel goes blank instead of
            // keeping its last reading.
            panels[item]->Text = item == kVoltage && NoVoltageMonitor(series) ? QString() : CommErrMsg(result);
        }
        if (item == kFrequency) {
            jog.ResetEntryFormat();
            if (result == kResultOk) {
                jog.SetDecimals(reading.decimals);
            }
            tick.Turning = result == kResultOk && reading.value != 0.0f && link.RunState(station) != kRunAlarm;
            // A failed read leaves Moving as it was, so one missed answer does not end the
            // run-down. After a run ends, 12.5 keeps Moving set and the next tick reads the
            // frequency alone; 0 clears it and the next tick offers all three at normal urgency.
            // Without urgency a turning motor never sets it.
            turn.Moving = result == kResultOk ? urgent && reading.value != 0.0f : turn.Moving;
        }
        return true;
    });
    tick.Skipped = !tick.Frequency.Text && !tick.Current.Text && !tick.Voltage.Text;
    // Compares with the step taken before the reads, as a frequency read resets the entry format
    // and may set new decimals.
    tick.EntryFormatChanged = jog.Step() != before;
    return tick;
}

void TakeReadingAges(const MonitorTick& tick, std::array<ReadingAge, 3>& ages)
{
    const MonitorPanel* panels[] = {&tick.Frequency, &tick.Current, &tick.Voltage};
    for (std::size_t i = 0; i < ages.size(); ++i) {
        if (!panels[i]->Text) {
            continue;
        }
        if (panels[i]->Read) {
            ages[i].Stamp();
        } else {
            ages[i].Clear();
        }
    }
}

int NextMotorFrame(int frame, int runState)
{
    if (runState == 1) {
        return (frame + 1) % 4;
    }
    if (runState == 2) {
        // Adding 3 steps back by one modulo 4 without going negative: frame 0 gives 3, frame 3
        // gives 2.
        return (frame + 3) % 4;
    }
    return frame;
}

QString ReformatEntry(const QString& text, int decimals)
{
    const QString trimmed = text.trimmed();
    if (!IsNumeric(trimmed)) {
        // Returns the untrimmed original, so text that is no number keeps its spaces.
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
