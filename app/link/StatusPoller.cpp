#include "app/link/StatusPoller.h"

#include "app/core/ReferenceData.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/PeriodicReads.h"
#include "app/link/ResultCodes.h"
#include "app/link/ResultTexts.h"
#include "modelfile/CommaItems.h"

#include <algorithm>

namespace {

constexpr int kTimeoutMessage = 2001;
constexpr int kAlarmRunState = 3;

bool IsStation(int station)
{
    return station >= 0 && station < kStationCount;
}

}  // namespace

void StatusPoller::PollTick()
{
    if (!host_.IsOnline() || SystemData().ConfiguredCount == 0 || busy_ || SystemData().ConfiguredStations.isEmpty()) {
        return;
    }
    busy_ = true;
    if (pollPosition_ >= SystemData().ConfiguredStations.size()) {
        pollPosition_ = 0;
    }
    pollStation_ = SystemData().ConfiguredStations.at(pollPosition_).toInt();
    const int current = SystemData().CurrentStation;
    // A poll that was deferred (it did not fit in the tick's budget, or the slow
    // station's reads rest) is owed: the current station's is made at each tick, and
    // each tick makes the owed polls of the other stations, oldest first, while the
    // turn goes on.
    // No station's deferred poll holds up the others'.
    (void)PollStationStatus(current, true);
    std::erase_if(owed_, [&](int station) { return station == current || PollStationStatus(station, false); });
    if (pollStation_ != current && std::find(owed_.begin(), owed_.end(), pollStation_) == owed_.end() &&
        !PollStationStatus(pollStation_, false)) {
        owed_.push_back(pollStation_);
    }
    if (++pollPosition_ >= SystemData().ConfiguredStations.size()) {
        pollPosition_ = 0;
    }
    busy_ = false;
    ShowModeAge();
}

void StatusPoller::ShowModeAge()
{
    const int current = SystemData().CurrentStation;
    const int refresh = static_cast<int>(RoundHalfEven(GetCommSettings().PollInterval * 1000.0));
    host_.SetModeWaiting(host_.IsOnline() && IsStation(current) &&
                         modeAges_[static_cast<std::size_t>(current)].Overdue(refresh));
}

bool StatusPoller::PollStationStatus(int station, bool display)
{
    if (!IsStation(station)) {
        return true;
    }
    if (excluded_[station]) {
        modeAges_[static_cast<std::size_t>(station)].Clear();
        if (display) {
            host_.SetModeCaption(CommErrMsg(kResultNotOpen));
            host_.SetModeColour(ModeColour::Normal);
        }
        return true;
    }
    ModeReading reading;
    const std::uint32_t result =
        PeriodicReads().Read(station, [&] { return host_.ReadOperationMode(station, reading); });
    if (result == kResultDeferred) {
        return false;
    }
    if (result != kResultOk) {
        PollFailed(station, display, result);
        return true;
    }
    polledMode_[station] = reading.mode;
    modeAges_[static_cast<std::size_t>(station)].Stamp();
    ModeColour colour = ModeColour::Normal;
    if (PollSucceeded(station, reading, colour)) {
        return true;
    }
    if (display) {
        ShowMode(station, colour);
    }
    return true;
}

void StatusPoller::PollFailed(int station, bool display, std::uint32_t result)
{
    polledMode_[station] = -1;
    modeAges_[static_cast<std::size_t>(station)].Clear();
    if (display) {
        host_.SetModeCaption(CommErrMsg(result));
    }
    const bool portFailure = IsPortFailure(result);
    if (result != kResultTimeout && !portFailure) {
        failedReadsSeen_[static_cast<std::size_t>(station)] = 0;
        return;
    }
    if (portFailure && !portFailureShown_) {
        portFailureShown_ = host_.ShowCommError(station, result) != -1;
    }
    if (!portFailure && !TakeFailedReads(station)) {
        return;
    }
    if (portFailure) {
        ++timeoutCount_[station];
    }
    if (timeoutCount_[station] < 2) {
        return;
    }
    // A station is left out only once its own box told the user so (the port failure
    // box, or the time-out message, which cannot open while another box is open). A
    // station whose run does not answer, or whose stop is outstanding (refused or
    // unanswered), stays in: the box of the stop speaks for it while the stop is sent
    // again, and once the stop is taken (an answer) it is counted afresh.
    if (!portFailure && (DriveRuns().RefusedOn(station) || DriveRuns().Silent(station))) {
        timeoutCount_[station] = 0;
        return;
    }
    const bool told = portFailure ? portFailureShown_
                                  : host_.ShowSystemMessage(kTimeoutMessage, QString::number(station)) != -1;
    if (!told) {
        timeoutCount_[station] = 1;
        return;
    }
    timeoutCount_[station] = 2;
    excluded_[station] = true;
}

bool StatusPoller::TakeFailedReads(int station)
{
    int& seen = failedReadsSeen_[static_cast<std::size_t>(station)];
    const int failed = PeriodicReads().FailedReads(station);
    const int added = failed - seen;
    seen = failed;
    if (added <= 0) {
        return false;
    }
    timeoutCount_[station] += added;
    return true;
}

bool StatusPoller::PollSucceeded(int station, const ModeReading& reading, ModeColour& colour)
{
    timeoutCount_[station] = 0;
    failedReadsSeen_[static_cast<std::size_t>(station)] = 0;
    runState_[station] = reading.runState;
    if (reading.runState != kAlarmRunState) {
        alarmShown_[station] = false;
        colour = ModeColour::Normal;
        if (reading.statusCode >= 0 && reading.statusCode < static_cast<int>(References().StatusSuffixes.size())) {
            statusText_[station] = References().StatusSuffixes[static_cast<std::size_t>(reading.statusCode)];
        }
        return false;
    }
    colour = ModeColour::Alarm;
    if (alarmShown_[station]) {
        return false;
    }
    // Shown once the user answered the pop-up: one that could not open, or closed
    // without an answer, leaves the alarm to the next poll.
    alarmShown_[station] = true;
    const AlarmAnswer answer = host_.DispAlarmForm(station, statusText_[station]);
    if (answer == AlarmAnswer::Unanswered) {
        alarmShown_[station] = false;
    }
    if (answer != AlarmAnswer::GoToAlarmWindow) {
        return false;
    }
    busy_ = false;
    host_.OpenAlarmWindow();
    busy_ = false;
    return true;
}

void StatusPoller::ShowMode(int station, ModeColour colour)
{
    host_.SetModeColour(colour);
    const int mode = polledMode_[station];
    if (mode >= 0 && mode < static_cast<int>(References().ModeNames.size())) {
        host_.SetModeCaption(References().ModeNames[static_cast<std::size_t>(mode)] + statusText_[station]);
    }
}

void StatusPoller::EnablePolling(bool enable, float intervalSeconds)
{
    if (enable) {
        if (!host_.IsOnline()) {
            return;
        }
        const float ms = intervalSeconds * 1000.0f;
        host_.SetTimerInterval(static_cast<int>(RoundHalfEven(static_cast<double>(ms))));
        host_.SetTimerEnabled(true);
    } else {
        host_.SetTimerInterval(0);
        host_.SetTimerEnabled(false);
    }
}

void StatusPoller::ResetPolling()
{
    if (SystemData().ConfiguredCount == 0) {
        return;
    }
    PeriodicReads().Forget();
    alarmShown_.fill(false);
    excluded_.fill(false);
    owed_.clear();
    timeoutCount_.fill(0);
    failedReadsSeen_.fill(0);
    portFailureShown_ = false;
}

void StatusPoller::ExcludeStation(int station)
{
    if (IsStation(station)) {
        excluded_[station] = true;
        timeoutCount_[station] = 2;
    }
}

int StatusPoller::GetStationExcluded(int station) const
{
    return !IsStation(station) || excluded_[station] ? -1 : 0;
}

int StatusPoller::PolledMode(int station) const
{
    return IsStation(station) ? polledMode_[station] : -1;
}

int StatusPoller::RunState(int station) const
{
    return IsStation(station) ? runState_[station] : 0;
}

QString StatusPoller::StatusText(int station) const
{
    return IsStation(station) ? statusText_[station] : QString();
}

void PollerRelease::operator()(StatusPoller* poller) const
{
    delete poller;
}
