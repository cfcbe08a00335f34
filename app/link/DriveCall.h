// The pattern every drive procedure follows: select the station, call one
// operation of the automation object (again at once while it times out; within a pass
// of reads, again after a gap while it misses), keep the result in LastResult, and
// convert the outputs only on success.
#pragma once

#include "app/link/CommLine.h"
#include "app/link/LinkSession.h"
#include "app/link/OpeningReads.h"
#include "app/link/OperationResult.h"
#include "app/link/RequestGaps.h"
#include "app/link/ResultCodes.h"
#include "server/interfaces/IDispTalInvCommunication.h"

#include <cstdint>
#include <functional>

// Selects the station on the server, again while it times out; 0x80A00101 without
// an object. Leaves LastResult alone. Within a pass of reads, what the pass has a
// request to the station stand for when it is not to be sent (see ReadPass), the pass
// told whether the link knows the station to be silent.
[[nodiscard]] std::uint32_t SelectStation(int station);

// The station selected on the server; 0x80A00101 and station 0 without an object.
[[nodiscard]] std::uint32_t GetSelectedStation(int& station);

// The attempts of one request, `once` making one attempt and returning its result:
// again at once while it times out, up to RetryAttempts. Within a pass of reads (see
// ReadPass), a request to the station the pass selected goes again while its attempts
// miss, up to the attempts the pass gives it, with the program painted between two
// attempts (RequestGaps::BetweenAttempts) and the station selected afresh after it;
// the pass then takes note of how it ended. An attempt's own requests (the raw reads
// within one) go once.
[[nodiscard]] std::uint32_t AttemptRequest(const std::function<std::uint32_t()>& once);

// The one attempt of an opening's request to `station` missed: outside a pass of reads
// (which notes its own), the timers' reads wait as after a missed attempt of their own.
void NoteOpeningMiss(int station);

// After each request: a short pause when the selected station is of a series that
// needs one.
void PostCommWait();

// Whether an attempt is followed by PostCommWait: every request of the pattern is,
// except the raw calibration reads, whose own raw requests wait instead.
enum class AfterAttempt { PostCommWait, NoWait };

// Calls `call(object, ret)` as AttemptRequest has it, with PostCommWait after each call
// unless `after` says otherwise; the result goes to LastResult. The station must be selected.
template <typename Call>
[[nodiscard]] std::uint32_t Attempt(Call&& call, AfterAttempt after = AfterAttempt::PostCommWait)
{
    LinkSession().LastResult = AttemptRequest([&] {
        // The line may have closed in the gap before a further attempt.
        IDispTalInvCommunication* object = Automation();
        if (object == nullptr) {
            return kResultNotOpen;
        }
        const std::uint32_t result = OperationResult([&](LONG& ret) { return call(*object, ret); });
        if (after == AfterAttempt::PostCommWait) {
            PostCommWait();
        }
        return result;
    });
    return LinkSession().LastResult;
}

// Returns `result`, the result of a request to `station`: when the station answered it
// (a success or the drive's refusal), what the periodic reads knew of its silence ends;
// when every attempt timed out, the link knows the station to be silent.
[[nodiscard]] inline std::uint32_t NoteAnswer(int station, std::uint32_t result)
{
    if (result == kResultOk || IsDriveRefusal(result)) {
        NoteAnswered(LinkSession().PeriodicReads, station);
    } else if (result == kResultTimeout) {
        NoteUnanswered(LinkSession().PeriodicReads, station);
    }
    return result;
}

// The whole pattern for `station`: selection, then Attempt, its answer noted. Within a
// window's opening (see OpeningReads) a request to a silent station goes once, or not
// at all once the opening's first went unanswered (the time-out, unsent). Within
// RequestGaps the program paints before it.
template <typename Call>
[[nodiscard]] std::uint32_t CallDrive(int station, Call&& call, AfterAttempt after = AfterAttempt::PostCommWait)
{
    RequestGaps::BeforeRequest();
    const OpeningRequest opening(station);
    if (opening.Unsent()) {
        LinkSession().LastResult = kResultTimeout;
        return LinkSession().LastResult;
    }
    LinkSession().LastResult = SelectStation(station);
    if (LinkSession().LastResult != kResultOk) {
        return LinkSession().LastResult;
    }
    const std::uint32_t result = NoteAnswer(station, Attempt(call, after));
    if (opening.Once() && result == kResultTimeout) {
        NoteOpeningMiss(station);
    }
    return result;
}
