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
    if (!IsStation(station)) {
        return read ? read() : kResultOk;
    }
    PeriodicReadStation& s = state_.Stations[static_cast<std::size_t>(station)];
    if (Waits(s)) {
        return kResultTimeout;
    }
    const bool budgeted = state_.Reader != nullptr;
    if (budgeted && !state_.Budget.Grant(state_.Reader, station, s.Took, Budget(), runs_.Now(), state_.ReaderTicks,
                                                 urgency)) {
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
        s.MissedAt = runs_.Now();
        s.Wait = static_cast<std::uint32_t>(kSilentInterval) +
                 (budgeted && result ? state_.Budget.RestAfter(s.Took, runs_.Now()) : 0);
        return kResultTimeout;
    }
    s.Missed = 0;
    return *result;
}

int PeriodicReadRule::FailedReads(int station) const
{
    if (!IsStation(station)) {
        return 0;
    }
    const int missed = state_.Stations[static_cast<std::size_t>(station)].Missed;
    const int attempts = ReadAttempts();
    return missed < attempts ? 0 : 1 + missed - attempts;
}

bool PeriodicReadRule::Silent(int station) const
{
    return IsStation(station) && state_.Stations[static_cast<std::size_t>(station)].Missed > 0;
}

bool PeriodicReadRule::Waits(const PeriodicReadStation& station) const
{
    return station.Missed > 0 && runs_.Now() - station.MissedAt < station.Wait;
}

std::uint32_t PeriodicReadRule::Budget()
{
    const int timeOut = GetCommSettings().TimeOut;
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

PeriodicTick::PeriodicTick(PeriodicReadState& state, TickBudget::Reader reader, TickBudget::Ticking ticking)
    : state_(state), reader_(reader), outer_(state.Reader), outerTicks_(std::move(state.ReaderTicks))
{
    state_.Reader = reader;
    state_.ReaderTicks = std::move(ticking);
    state_.Budget.TickStarted(reader);
}

PeriodicTick::~PeriodicTick()
{
    state_.Budget.TickEnded(reader_);
    state_.Reader = outer_;
    state_.ReaderTicks = std::move(outerTicks_);
}
