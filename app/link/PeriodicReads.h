// The one rule of every drive read a timer makes (the status polling, the monitors,
// the sampling, the progress reads of a run): a tick asks a station one attempt at
// most, so a station that does not answer holds the program for one reply time-out
// at a time. The attempts a request would make at once are counted across reads
// instead: a read of a station fails, as a request whose attempts all timed out
// fails, once that many attempts in a row missed (one after a read of it failed).
// A station whose attempt missed is asked again no sooner than kSilentInterval
// later, by whichever window reads it, until it answers; meanwhile its reads stand for
// the time-out they would get. Its next attempt then goes first among the slow reads
// once their rest is over (see TickBudget), so its box comes in bounded time. A station whose reply the link could not read
// after the whole time-out (garbled, or naming another station) waits kSilentInterval,
// its reads standing for that failure meanwhile; it is not silent. Reads a user starts with a click do not come here
// and keep every attempt.
// The reads of the timers' ticks (within a PeriodicTick) share one budget of a reply
// time-out between two returns to the event loop (see TickBudget): a read that does
// not fit, or a read of a slow or silent station while such reads rest after a stretch
// that waited long, is not sent (kResultDeferred); its reader reads its other items and
// goes on from it at a later tick, ahead of the readers that did not wait. Reads of
// the stations that answer at once do not rest.
#pragma once

#include "app/link/PeriodicReadState.h"

#include <cstdint>
#include <functional>

class DriveRunRegistry;

class PeriodicReadRule {
public:
    // From an attempt that missed to the next attempt sent to that station.
    static constexpr int kSilentInterval = 2500;
    // Over the registry the reads go through (whose clock measures the waits) and
    // the record of what is known of each station.
    PeriodicReadRule(DriveRunRegistry& runs, PeriodicReadState& state) : runs_(runs), state_(state) {}

    // Reads `station` through `read`, which sends the drive requests of one read and
    // returns the drive's result (the time-out code when a request got no answer).
    // The requests go as one attempt each, through the registry of drive runs (see
    // DriveRunRegistry::PeriodicRead). Returns the drive's result, or the time-out
    // code when the attempt missed or nothing was sent: while the station waits after
    // a missed attempt, or while the stop of its silent run goes first (which counts
    // as a missed attempt). Within a tick, kResultDeferred when the read did not fit
    // in the tick's budget: nothing was sent, and nothing is known of the station.
    // An urgent read (the value of a motor the program drives) rests less after a
    // stretch that waited long on a station, and goes before the long reads that wait.
    [[nodiscard]] std::uint32_t Read(int station, const std::function<std::uint32_t()>& read,
                                     TickBudget::Urgency urgency = TickBudget::Urgency::Normal);

    // The station's read failed: as many attempts in a row missed as a read has.
    [[nodiscard]] bool Failed(int station) const { return FailedReads(station) > 0; }
    // How many reads of the station failed in a row: the first after as many missed
    // attempts as a read has, each later one after one more.
    [[nodiscard]] int FailedReads(int station) const;
    // The station's last attempt missed: what a window shows of it is the time-out.
    [[nodiscard]] bool Silent(int station) const;
    // The station's last periodic read was long (see TickBudget::Long).
    [[nodiscard]] bool Slow(int station) const;
    // Within a tick, the tick's reader's deferred read of the station is due (see
    // TickBudget::DueFor): a reader that reads its stations in turn reads it now.
    [[nodiscard]] bool Due(int station) const;

    // Starts afresh: every station is taken to answer (the polling reset, a test).
    void Forget() { state_.Stations.fill({}); }

private:
    [[nodiscard]] static int ReadAttempts();
    // The station waits after a missed attempt.
    [[nodiscard]] bool Waits(const PeriodicReadStation& station) const;
    // The station waits after a reply the link could not read.
    [[nodiscard]] bool Garbled(const PeriodicReadStation& station) const;
    // The tick's budget: one reply time-out.
    [[nodiscard]] static std::uint32_t Budget();

    DriveRunRegistry& runs_;
    PeriodicReadState& state_;
};

// The program's rule: the program's registry of drive runs and the drive-link
// session's record.
[[nodiscard]] PeriodicReadRule PeriodicReads();

// How urgent a read of `station` by the window of a run is: urgent while `runs` records
// a run of the station (the motor the program drives goes first).
[[nodiscard]] TickBudget::Urgency RunUrgency(const DriveRunRegistry& runs, int station);

// The scope of one timer tick of `reader`, whose periodic reads through `state`
// the budget counts; `ticking` tells whether the reader's timer still runs.
// Scopes nest (a box's event loop runs other ticks): the outer reader comes back.
class PeriodicTick {
public:
    PeriodicTick(PeriodicReadState& state, TickBudget::Reader reader, TickBudget::Ticking ticking);
    ~PeriodicTick();
    PeriodicTick(const PeriodicTick&) = delete;
    PeriodicTick& operator=(const PeriodicTick&) = delete;

private:
    PeriodicReadState& state_;
    TickBudget::Reader outer_;
    TickBudget::Ticking outerTicks_;
};
