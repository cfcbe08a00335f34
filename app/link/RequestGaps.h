// A scope in which the program keeps painting between the drive requests of one piece
// of work that runs at once (a list row's write, a parameter's read and write): before
// each request after the scope's first, its gap runs, so a late drive holds the program
// one request at a time. What the requests held the program counts in the budget of
// the timers' reads in the gaps and up to the next turn of the event loop after the
// scope, so those do not hold it a second reply before the loop turns. The same gap
// runs between two attempts of a request of a pass of reads (KeepPainted outside a
// scope). Requests made from the event loops the work opens (a box, the gap's own
// timers) have no gap. Scopes nest: the innermost one holds.
#pragma once

#include "app/core/PendingEvents.h"

#include <cstdint>
#include <functional>

class RequestGaps {
public:
    using Gap = std::function<void()>;
    // A user's command: the gap is KeepBusy, and the program shows it is busy from the
    // first gap until the scope ends.
    RequestGaps();
    explicit RequestGaps(Gap gap);
    ~RequestGaps();
    RequestGaps(const RequestGaps&) = delete;
    RequestGaps& operator=(const RequestGaps&) = delete;

    // A request of the work begins: the gap runs unless it is the scope's first.
    static void BeforeRequest();
    // An attempt of a request missed and the request goes again: the innermost scope's
    // gap runs (KeepPainted without one), its requests none of a pass of reads.
    static void BetweenAttempts();
    // The program paints and its timers run (their requests none of a pass of reads);
    // clicks and keys wait.
    static void KeepPainted();
    // As KeepPainted, but the user's presses are taken and refused, as a busy program's
    // are (UserInput::Refused): a stop's control and a release still act at once.
    static void KeepBusy();
    // Whether a scope holds the requests made now (not those of an event loop it opened).
    [[nodiscard]] static bool InScope();

private:
    static void RunGap(RequestGaps& scope);

    Gap gap_;
    bool busy_ = false;
    BusyPointer pointer_;
    int loopLevel_;
    bool asked_ = false;
    // When the request under way began (GetTickCount).
    std::uint32_t requestStart_ = 0;
    RequestGaps* outer_;
};
