#include "app/link/DriveCall.h"

#include "app/core/StationSeries.h"
#include "app/link/CommSettings.h"
#include "app/link/DriveRuns.h"
#include "app/link/LateTickGate.h"
#include "app/link/PeriodicReads.h"
#include "app/link/ReadPass.h"
#include "app/link/RetryWhileTimeout.h"
#include "platform/TickCount.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

constexpr int kWaitingSeries = 247;
constexpr auto kSeriesWait = std::chrono::milliseconds(10);

std::uint32_t ReplyTimeout()
{
    return static_cast<std::uint32_t>(std::max<int>(GetCommSettings().TimeOut, 0));
}

// The attempts under way; only the user-interface thread sends drive requests.
int& AttemptDepth()
{
    static int attemptsUnderWay = 0;
    return attemptsUnderWay;
}

// One attempt's call: the requests it makes itself (the raw reads within one) go once.
std::uint32_t OneAttempt(const std::function<std::uint32_t()>& once)
{
    struct Within {
        Within() { ++AttemptDepth(); }
        ~Within() { --AttemptDepth(); }
        Within(const Within&) = delete;
        Within& operator=(const Within&) = delete;
    };
    const Within within;
    return once();
}

// The request of the pass to the selected station ended with `result`, its last attempt
// after `took` ms: the pass takes note, and when it gave the station up for it the
// timers' reads wait as after a missed attempt of their own.
void NotePassAnswer(ReadPass& pass, std::uint32_t result, std::uint32_t took)
{
    const std::uint32_t timeout = ReplyTimeout();
    const int station = pass.Answered(result, took, timeout);
    if (station >= 0) {
        NotePassMiss(LinkSession().PeriodicReads, station, result, std::max(took, timeout), DriveRuns().Now(),
                     static_cast<std::uint32_t>(PeriodicReadRule::kSilentInterval));
    }
}

// Between two attempts of a request of `pass`: its own gap, else the request gaps'.
// False: no further attempt.
bool BetweenAttempts(const ReadPass& pass)
{
    if (!pass.OwnGap()) {
        RequestGaps::BetweenAttempts();
        return true;
    }
    // The gap may replace the pass's: it runs a copy.
    const ReadPass::Gap gap = pass.OwnGap();
    const OutsideOpening outside;
    return gap();
}

std::uint32_t SetAccessOnce(IDispTalInvCommunication& object, int station)
{
    return OperationResult([&](LONG& ret) { return object.SetAccess(station, &ret); });
}

// A request of work that paints between its requests (a RequestGaps scope) goes again
// while it times out, up to RetryAttempts, with the scope's gap between two attempts:
// each holds the program one reply time-out at most. The missed attempt counts in the
// timers' budget, so their reads in the gap do not hold the program another time-out;
// they may select another station, so the request's is selected again after the gap.
// Once every attempt went unanswered the timers' reads wait for the station.
std::uint32_t AttemptWithGaps(const std::function<std::uint32_t()>& once, int station)
{
    const std::uint32_t timeout = ReplyTimeout();
    const int attempts = std::max(RetryAttempts(), 1);
    std::uint32_t result = kResultTimeout;
    bool counted = false;
    for (int attempt = 1;; ++attempt) {
        const std::uint32_t start = platform::GetTickCount();
        result = OneAttempt(once);
        const std::uint32_t end = platform::GetTickCount();
        if (result != kResultTimeout || attempt >= attempts) {
            break;
        }
        LinkSession().PeriodicReads.Budget.HeldOutside(end - start, timeout, end);
        counted = true;
        RequestGaps::BetweenAttempts();
        IDispTalInvCommunication* object = Automation();
        result = object == nullptr ? kResultNotOpen : SetAccessOnce(*object, station);
        LinkSession().SelectedStation = station;
        if (result != kResultOk) {
            break;
        }
    }
    if (counted) {
        CloseBudgetAtLoop();
    }
    // No attempt was answered: the timers' reads wait for the station as after a missed
    // attempt of their own, so it costs the program no second time-out straight after.
    if (result == kResultTimeout) {
        NotePassMiss(LinkSession().PeriodicReads, station, result, timeout, DriveRuns().Now(),
                     static_cast<std::uint32_t>(PeriodicReadRule::kSilentInterval));
    }
    return result;
}

}  // namespace

std::uint32_t SelectStation(int station)
{
    if (ReadPass* pass = ReadPass::Current()) {
        if (const std::optional<std::uint32_t> unsent =
                pass->Selected(station, KnownSilent(LinkSession().PeriodicReads, station))) {
            return *unsent;
        }
    }
    IDispTalInvCommunication* object = Automation();
    if (object == nullptr) {
        return kResultNotOpen;
    }
    LinkSession().SelectedStation = station;
    return RetryWhileTimeout(RetryAttempts(), [&] { return SetAccessOnce(*object, station); });
}

std::uint32_t AttemptRequest(const std::function<std::uint32_t()>& once)
{
    ReadPass* pass = ReadPass::Current();
    const int station = pass != nullptr && AttemptDepth() == 0 ? pass->SelectedStation() : -1;
    if (station < 0) {
        const int selected = LinkSession().SelectedStation;
        if (pass == nullptr && AttemptDepth() == 0 && selected >= 0 && RequestGaps::InScope()) {
            return AttemptWithGaps(once, selected);
        }
        return RetryWhileTimeout(RetryAttempts(), [&] { return OneAttempt(once); });
    }
    const std::uint32_t timeout = ReplyTimeout();
    const int attempts = pass->Attempts(ConfiguredAttempts());
    std::uint32_t result = kResultOk;
    std::uint32_t took = 0;
    bool counted = false;
    for (int attempt = 1;; ++attempt) {
        const std::uint32_t start = platform::GetTickCount();
        result = OneAttempt(once);
        const std::uint32_t end = platform::GetTickCount();
        took = end - start;
        if (attempt >= attempts || !ReadPass::Missed(result, took, timeout)) {
            break;
        }
        // The missed attempt counts in the timers' budget, so their reads in the gap do
        // not hold the program another time-out before the next attempt; the gap's
        // reads may select another station.
        LinkSession().PeriodicReads.Budget.HeldOutside(took, timeout, end);
        counted = true;
        if (!BetweenAttempts(*pass)) {
            break;
        }
        IDispTalInvCommunication* object = Automation();
        result = object == nullptr ? kResultNotOpen : SetAccessOnce(*object, station);
        took = 0;
        if (result != kResultOk) {
            break;
        }
    }
    // The stretch the missed attempts counted in closes as the program gets back to its
    // event loop.
    if (counted) {
        CloseBudgetAtLoop();
    }
    NotePassAnswer(*pass, result, took);
    return result;
}

std::uint32_t GetSelectedStation(int& station)
{
    IDispTalInvCommunication* object = Automation();
    station = 0;
    if (object == nullptr) {
        return kResultNotOpen;
    }
    LONG address = 0;
    const std::uint32_t result = RetryWhileTimeout(
        RetryAttempts(), [&] { return OperationResult([&](LONG& ret) { return object->GetAccess(&address, &ret); }); });
    if (result == kResultOk) {
        station = address;
    }
    return result;
}

void NoteOpeningMiss(int station)
{
    if (ReadPass::Current() != nullptr) {
        return;
    }
    NotePassMiss(LinkSession().PeriodicReads, station, kResultTimeout, ReplyTimeout(), DriveRuns().Now(),
                 static_cast<std::uint32_t>(PeriodicReadRule::kSilentInterval));
}

void PostCommWait()
{
    int station = 0;
    if (GetSelectedStation(station) != kResultOk) {
        return;
    }
    if (StationSeries(station) == kWaitingSeries) {
        std::this_thread::sleep_for(kSeriesWait);
    }
}
