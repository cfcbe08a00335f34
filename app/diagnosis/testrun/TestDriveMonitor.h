// The test run's monitor tick: output frequency (speed), current and voltage of the
// station with their units, whether the motor picture turns, and whether the entry
// is to be redrawn in a new number format.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class TestDriveJog;
class TestRunLink;

struct MonitorPanel {
    QString Text;
    // Set only when a read brought a unit.
    std::optional<QString> Unit;
};

struct MonitorTick {
    bool Skipped = false;  // OFFLINE, or the station's run waits for its stop: nothing changes
    MonitorPanel Frequency, Current, Voltage;
    // Set when the animation is to run (true) or stop (false).
    std::optional<bool> Turning;
    bool EntryFormatChanged = false;
    // The station did not answer: the next tick may wait longer.
    bool TimedOut = false;
};

// Reads the three monitors of the jog's station, one periodic read of the station
// (see DriveRunRegistry::PeriodicRead); the jog's entry format follows the frequency
// read. A time-out ends the tick. After a tick that timed out each read goes as one
// attempt, so a silent station holds the window for one time-out a tick.
[[nodiscard]] MonitorTick RunMonitorTick(TestRunLink& link, int series, TestDriveJog& jog, bool afterTimeOut = false);

// The wait between monitor ticks while the station answers at once.
inline constexpr int kMonitorInterval = 100;
// After a tick that timed out: a silent station leaves the program free between reads.
inline constexpr int kSilentMonitorInterval = 2500;
// The wait before the next tick: kMonitorInterval, or as long as the last tick took
// (`tickMs`) when the station answers slowly, so the program is free at least half the
// time; kSilentMonitorInterval after a tick that timed out.
[[nodiscard]] int NextMonitorInterval(bool timedOut, std::uint32_t tickMs);

// The next motor frame (0..3) for the station's run state.
[[nodiscard]] int NextMotorFrame(int frame, int runState);

// The entry text in the jog's number format, trimmed; the text itself when it is not a number.
[[nodiscard]] QString ReformatEntry(const QString& text, int decimals);

// The drive picture (0..5) by series and model suffix, and whether the hint line names Pr.63
// (std::nullopt: left as it is).
struct DrivePicture {
    int Picture = 0;
    std::optional<bool> CheckPr63;
};
[[nodiscard]] DrivePicture DrivePictureFor(int series, const QString& suffix);
