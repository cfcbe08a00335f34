// The reads a window makes as it opens. The first goes as one attempt, and so does each
// on a station the link knows to be silent (its last attempt, by any reader, went
// unanswered and it has not answered since); once a read of the opening went
// unanswered, the opening's further requests to that station are not sent and stand
// for the time-out. So a window opens within one reply time-out on a station that is
// silent, or fell silent just before, showing the time-out where its values stand. Requests to other stations and the timers' periodic reads go as ever; reads
// the user starts later keep every attempt. Within a pass of reads (a window's opening
// in the main window) the pass's rules hold instead (see ReadPass). Scopes nest: the
// innermost one holds.
#pragma once

#include "app/link/SingleAttempt.h"

#include <optional>

class ReadPass;

class OpeningReads {
public:
    explicit OpeningReads(int station);
    ~OpeningReads();
    OpeningReads(const OpeningReads&) = delete;
    OpeningReads& operator=(const OpeningReads&) = delete;

private:
    friend class OpeningRequest;
    friend class OutsideOpening;

    int station_;
    // A request of the opening went to the station.
    bool asked_ = false;
    OpeningReads* outer_;
};

// One drive request to `station`, as the opening under way has it (see CallDrive):
// Unsent when it is not to be sent; else it goes, as one attempt while this lives when
// it is the opening's first or the station is known to be silent.
class OpeningRequest {
public:
    explicit OpeningRequest(int station);
    OpeningRequest(const OpeningRequest&) = delete;
    OpeningRequest& operator=(const OpeningRequest&) = delete;

    [[nodiscard]] bool Unsent() const { return unsent_; }
    // It goes as one attempt.
    [[nodiscard]] bool Once() const { return once_.has_value(); }

private:
    bool unsent_ = false;
    std::optional<SingleAttempt> once_;
};

// While this lives, requests are none of an opening's nor of a pass of reads (the
// periodic reads and stops that a window's opening, a pass's step or a box within
// either lets run).
class OutsideOpening {
public:
    OutsideOpening();
    ~OutsideOpening();
    OutsideOpening(const OutsideOpening&) = delete;
    OutsideOpening& operator=(const OutsideOpening&) = delete;

private:
    OpeningReads* opening_;
    ReadPass* pass_;
};
