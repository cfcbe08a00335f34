// The test run's monitor tick: output frequency (speed), current and voltage of the
// station with their units, whether the motor picture turns, and whether the entry
// is to be redrawn in a new number format.
#pragma once

#include "app/link/ReadTurns.h"
#include "app/link/ReadingAge.h"

#include <QString>

#include <array>
#include <optional>

class TestDriveJog;
class TestRunLink;

struct MonitorPanel {
    // Set when the tick read the monitor (or the station is excluded); a panel whose
    // turn has not come keeps its last reading.
    std::optional<QString> Text;
    // Set only when a read brought a unit.
    std::optional<QString> Unit;
    // The text is a value read now (else a failure's text).
    bool Read = false;
};

struct MonitorTick {
    bool Skipped = false;  // OFFLINE, or no monitor's read fitted in the tick's budget: nothing changes
    MonitorPanel Frequency, Current, Voltage;
    // Set when the animation is to run (true) or stop (false).
    std::optional<bool> Turning;
    bool EntryFormatChanged = false;
};

// Where the monitor's turn stands: how long each monitor has waited for a read, and,
// for the station read last, whether the jog's run was on at the last tick and whether
// the motor the jog ran still turned at the last frequency read (a motor the drive
// runs from elsewhere is not the program's).
struct MonitorTurn {
    ReadTurns Turns;
    int Station = -1;
    bool Running = false;
    bool Moving = false;
};

// Reads the three monitors of the jog's station in turn (ReadTurns), each a periodic
// read of the station (see PeriodicReadRule) of one attempt: a read that is deferred
// (the tick's budget is spent, or the slow station's reads rest) is made first at the
// next tick. While the jog's run lasts and until a frequency read finds the motor
// standing, the reads are urgent: they go before the other windows' slow reads and
// rest only a part of what they took. At each start of the run the frequency is read
// first, then the three in turn, so on a station that answers 0.9 s late each comes
// every 5 s or sooner; once the run ended the frequency alone is read until it finds
// the motor standing, so the window shows it falling and its 0 soon after, then the
// current and voltage come again. A station that is
// not asked (it waits after a missed attempt, or the stop of its silent run goes
// first) shows the time-out at once, as a missed read does. The jog's entry format and the motor
// picture follow the frequency read.
[[nodiscard]] MonitorTick RunMonitorTick(TestRunLink& link, int series, TestDriveJog& jog, MonitorTurn& turn);

// The ages of the three panels' values after `tick`: a value read ages from now, a
// failure's text not at all, a panel the tick did not reach as before.
void TakeReadingAges(const MonitorTick& tick, std::array<ReadingAge, 3>& ages);

// The wait between monitor ticks.
inline constexpr int kMonitorInterval = 100;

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
