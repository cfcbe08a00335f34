// The cyclic status polling: on each timer tick the current station (shown in the
// main window's mode label) and one further configured station in turn are asked
// for their operation mode, run state and status. An alarm raises the alarm box
// once per alarm (again at the next poll while none was answered); a station whose
// polls time out twice without a success between is reported once and left out until
// the exclusions are reset, never without that box. Each poll is a periodic read
// (see PeriodicReadRule): one attempt a tick, the attempts of a read counted across
// polls, so one lost reply leaves no station out. A station whose drive run does not
// answer, or whose run's stop is outstanding (refused or unanswered), gets no box of
// the polling's and is not left out: the run's stop goes first and its box is the
// report (see DriveRunRegistry::PeriodicRead for how its polls go meanwhile); once the
// stop is taken the station is polled and counted as any other. A port that fails
// (gone, or refusing to send) is reported once with the communication-error box
// and its stations are left out as after time-outs. A station's mode carries the time
// of its last good poll: the label shows it waiting for a fresh poll once overdue.
#pragma once

#include "app/core/SystemData.h"
#include "app/link/PollingHost.h"
#include "app/link/ReadingAge.h"

#include <QString>

#include <array>
#include <vector>
#include <cstdint>

class StatusPoller {
public:
    explicit StatusPoller(PollingHost& host) : host_(host) {}

    // The timer tick: polls the current station with display, the owed polls and the
    // next station of the configured list without; nested ticks return at once. A
    // poll that was deferred (see TickBudget) is owed and made by a later tick while
    // the turn goes on; the mode label meanwhile shows the last poll's.
    void PollTick();

    // Polls one station; `display` shows the result in the mode label. False when
    // the poll was deferred (nothing changed).
    bool PollStationStatus(int station, bool display);

    // Arms the timer at the polling interval in seconds (only while ONLINE), or stops it.
    void EnablePolling(bool enable, float intervalSeconds);

    // Clears exclusions, time-out counts, shown alarms and the reported port failure
    // (not when nothing is configured).
    void ResetPolling();

    // Leaves a station out until the exclusions are reset (one already reported as silent).
    void ExcludeStation(int station);

    // Tells the mode label whether the current station's mode waits for a fresh poll:
    // ONLINE, and its last good poll overdue for the polling time. Every tick tells it,
    // and the main window's age checks while the polling is held.
    void ShowModeAge();

    // -1 when the station is left out of polling (or is no station number), else 0.
    [[nodiscard]] int GetStationExcluded(int station) const;

    // The operation mode the last poll of the station read; -1 after a failed poll.
    [[nodiscard]] int PolledMode(int station) const;
    // The run state of the station's last successful poll (3 = alarm).
    [[nodiscard]] int RunState(int station) const;
    // The suffix shown after the mode name, or the alarm code in parentheses.
    [[nodiscard]] QString StatusText(int station) const;
    // The station the latest tick polled without display.
    [[nodiscard]] int PollStation() const { return pollStation_; }

private:
    void PollFailed(int station, bool display, std::uint32_t result);
    // Counts the station's reads that failed since the last poll; false when none did.
    [[nodiscard]] bool TakeFailedReads(int station);
    // True when the user went to the alarm window (the label is then left alone).
    [[nodiscard]] bool PollSucceeded(int station, const ModeReading& reading, ModeColour& colour);
    void ShowMode(int station, ModeColour colour);

    PollingHost& host_;
    std::array<bool, kStationCount> excluded_{};
    // Failed polls without a success between: failed reads of the station (see
    // PeriodicReadRule) and polls the port refused.
    std::array<int, kStationCount> timeoutCount_{};
    // The failed reads of the station counted so far.
    std::array<int, kStationCount> failedReadsSeen_{};
    std::array<bool, kStationCount> alarmShown_{};
    std::array<int, kStationCount> runState_{};
    std::array<QString, kStationCount> statusText_{};
    std::array<int, kStationCount> polledMode_{};
    std::array<ReadingAge, kStationCount> modeAges_{};
    bool portFailureShown_ = false;
    int pollStation_ = 0;
    // The stations whose poll was deferred, oldest first.
    std::vector<int> owed_;
    int pollPosition_ = 0;
    bool busy_ = false;
};
