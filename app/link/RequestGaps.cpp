/*
 * Keeps nested scopes as a chain through outer_ and runs the innermost one's gap between requests.
 * Each scope notes the event loop level it was made at, and a request from another level does not
 * get its gap. Scopes must end in the reverse order of their making, since the destructor puts
 * outer_ back.
 */
#include "app/link/RequestGaps.h"

#include "app/core/PendingEvents.h"
#include "app/link/LateTickGate.h"
#include "app/link/OpeningReads.h"
#include "platform/TickCount.h"

#include <QThread>

namespace {

// The innermost scope; only the user-interface thread sends drive requests.
RequestGaps*& Current()
{
    static RequestGaps* gapsUnderWay = nullptr;
    return gapsUnderWay;
}

int LoopLevel()
{
    return QThread::currentThread()->loopLevel();
}

}  // namespace

RequestGaps::RequestGaps() : RequestGaps(KeepBusy)
{
    busy_ = true;
}

RequestGaps::RequestGaps(Gap gap) : gap_(std::move(gap)), loopLevel_(LoopLevel()), outer_(Current())
{
    Current() = this;
}

RequestGaps::~RequestGaps()
{
    Current() = outer_;
    // A scope that saw no request has no start time to report.
    if (asked_) {
        StepHeldTheProgram(requestStart_);
    }
}

void RequestGaps::BeforeRequest()
{
    RequestGaps* scope = Current();
    if (scope == nullptr || scope->loopLevel_ != LoopLevel()) {
        return;
    }
    if (!scope->asked_) {
        scope->asked_ = true;
        scope->requestStart_ = platform::GetTickCount();
        return;
    }
    RequestHeldTheProgram(scope->requestStart_);
    RunGap(*scope);
    // Restarted after the gap, so the time spent in it is not counted as the request's.
    scope->requestStart_ = platform::GetTickCount();
}

void RequestGaps::BetweenAttempts()
{
    RequestGaps* scope = Current();
    const OutsideOpening outside;
    if (scope == nullptr || scope->loopLevel_ != LoopLevel()) {
        KeepPainted();
        return;
    }
    RunGap(*scope);
}

void RequestGaps::RunGap(RequestGaps& scope)
{
    if (scope.busy_) {
        scope.pointer_.Show();
    }
    // While the gap runs no scope is current, so requests its timers make cannot start this gap
    // again.
    Current() = nullptr;
    scope.gap_();
    Current() = &scope;
}

bool RequestGaps::InScope()
{
    const RequestGaps* scope = Current();
    return scope != nullptr && scope->loopLevel_ == LoopLevel();
}

void RequestGaps::KeepPainted()
{
    const OutsideOpening outside;
    RunPendingEvents(UserInput::Waits);
}

void RequestGaps::KeepBusy()
{
    const OutsideOpening outside;
    RunPendingEvents(UserInput::Refused);
}
