/*
 * Sends a timer's read to a station as a single attempt, or answers it from the station's record
 * while the wait after a miss or an unreadable reply still runs. Read updates that record, which
 * FailedReads, Silent and Slow consult. Inside a PeriodicTick the tick's budget may also defer the
 * read, so the scope has to be open before the tick's reads are made. Outside one, Reader is null
 * and the reads go uncounted.
 */
#include "app/link/PeriodicReads.h"

#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/ResultCodes.h"
#include "app/link/SingleAttempt.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

bool IsStation(int station)
{
    return station >= 0 && station < kStationCount;
}

}  // namespace

std::uint32_t PeriodicReadRule::Read(int station, const std::function<std::uint32_t()>& read,
                                     TickBudget::Urgency urgency)
{
    // A number that is no station has no record, so its read goes straight through with neither
    // wait nor budget; an empty function counts as success.
    if (!IsStation(station)) {
        return read ? read() : kResultOk;
    }
    PeriodicReadStation& s = state_.Stations[static_cast<std::size_t>(station)];
    const bool budgeted = state_.Reader != nullptr;
    if (Waits(s) || Garbled(s)) {
        if (budgeted) {
            state_.Budget.Served(state_.Reader, station);
        }
        // Both can hold at once, since NotePassMiss counts a miss without clearing an earlier
        // Garbled; the time-out then takes precedence.
        return Waits(s) ? kResultTimeout : s.Garbled;
    }
    const TickBudget::Standing standing = s.Missed > 0                ? TickBudget::Standing::Silent
                                          : s.Garbled != kResultOk ? TickBudget::Standing::Garbled
                                                                   : TickBudget::Standing::Answers;
    if (budgeted && !state_.Budget.Grant(state_.Reader, station, s.Took, Budget(), runs_.Now(), state_.ReaderTicks,
                                         urgency, standing)) {
        return kResultDeferred;
    }
    const std::uint32_t start = runs_.Now();
    std::optional<std::uint32_t> result;
    {
        const SingleAttempt once;
        result = runs_.PeriodicRead(station, read);
    }
    if (result) {
        // An attempt that missed held the program for the whole reply time-out.
        const std::uint32_t took = runs_.Now() - start;
        s.Took = *result == kResultTimeout ? std::max(took, Budget()) : took;
        if (budgeted) {
            state_.Budget.Spend(s.Took, runs_.Now());
        }
    }
    // While the stop of the station's silent run goes first, the read stands for the
    // time-out it would get.
    if (!result || *result == kResultTimeout) {
        ++s.Missed;
    } else {
        s.Missed = 0;
    }
    // A reply the link could not read, after the whole time-out (garbled, or naming
    // another station), is not silence, but the station is asked again no sooner than
    // a silent one: meanwhile its reads stand for that failure.
    const bool missed = s.Missed > 0;
    // The miss is tested first because `result` is empty when the stop went ahead. With a time-out
    // of 1000 ms, an unreadable reply after 1000 ms starts the wait, one after 200 ms does not; a
    // refusal does not either, being a proper answer.
    const bool garbled = !missed && *result != kResultOk && !IsDriveRefusal(*result) && s.Took >= Budget();
    s.Garbled = garbled ? *result : kResultOk;
    if (missed || garbled) {
        // The wait runs from the end of the attempt, so the time-out itself does not use it up.
        s.MissedAt = runs_.Now();
        s.Wait = static_cast<std::uint32_t>(kSilentInterval);
    }
    return missed ? kResultTimeout : *result;
}

int PeriodicReadRule::FailedReads(int station) const
{
    if (!IsStation(station)) {
        return 0;
    }
    const int missed = state_.Stations[static_cast<std::size_t>(station)].Missed;
    const int attempts = ReadAttempts();
    // With 3 attempts, 2 misses give 0, 3 give 1 and 4 give 2.
    return missed < attempts ? 0 : 1 + missed - attempts;
}

bool PeriodicReadRule::Silent(int station) const
{
    return IsStation(station) && state_.Stations[static_cast<std::size_t>(station)].Missed > 0;
}

bool PeriodicReadRule::Slow(int station) const
{
    return IsStation(station) && TickBudget::Long(state_.Stations[static_cast<std::size_t>(station)].Took, Budget());
}

bool PeriodicReadRule::Due(int station) const
{
    return state_.Reader != nullptr && state_.Budget.DueFor(state_.Reader, station, runs_.Now());
}

bool PeriodicReadRule::Garbled(const PeriodicReadStation& station) const
{
    return station.Garbled != kResultOk && runs_.Now() - station.MissedAt < station.Wait;
}

bool PeriodicReadRule::Waits(const PeriodicReadStation& station) const
{
    return station.Missed > 0 && runs_.Now() - station.MissedAt < station.Wait;
}

std::uint32_t PeriodicReadRule::Budget()
{
    const int timeOut = GetCommSettings().TimeOut;
    // At least 1 ms: with a budget of 0, a failure that came back at once would pass for one that
    // took the whole time-out.
    return static_cast<std::uint32_t>(timeOut < 1 ? 1 : timeOut);
}

int PeriodicReadRule::ReadAttempts()
{
    const int attempts = GetCommSettings().RetryCount;
    return attempts < 1 ? 1 : attempts;
}

PeriodicReadRule PeriodicReads()
{
    return {DriveRuns(), LinkSession().PeriodicReads};
}

TickBudget::Urgency RunUrgency(const DriveRunRegistry& runs, int station)
{
    return runs.HasRun(station) ? TickBudget::Urgency::Urgent : TickBudget::Urgency::Normal;
}

// The outer reader is saved before the body replaces it and the destructor puts it back, so nested
// ticks must end in reverse order.
PeriodicTick::PeriodicTick(PeriodicReadState& state, TickBudget::Reader reader, TickBudget::Ticking ticking)
    : state_(state), outer_(state.Reader), outerTicks_(std::move(state.ReaderTicks))
{
    state_.Reader = reader;
    state_.ReaderTicks = std::move(ticking);
}

PeriodicTick::~PeriodicTick()
{
    state_.Reader = outer_;
    state_.ReaderTicks = std::move(outerTicks_);
}
