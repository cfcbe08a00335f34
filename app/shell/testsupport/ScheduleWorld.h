// The readers' schedule as a whole, on a clock the world moves: the program's status
// polling and the window in front (VFD status, data display, meters, oscilloscope
// sampling or test run, each its own plain logic) tick as the event loop runs their
// timers, and read stations on one line whose faults come and go as drivesim's do. A
// read takes the time it would on the line, so every wait, rest and turn of the
// schedule runs as in the program. The world records each request, box and pass of
// the event loop for the rules a test or benchmark checks.
#pragma once

#include "app/link/LateTickGate.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ScheduleWorld {
public:
    enum class Fault { None, NoReply, Late, Nak, BadSum, WrongStation, Garbage };
    struct StationFault {
        Fault Kind = Fault::None;
        std::uint32_t LateMs = 0;
    };
    // The windows that may stand in front; None: the polling alone.
    enum class Front { None, VfdStatus, DataDisplay, Meters, Oscilloscope, TestRun };
    // Who asked: the polling or the window in front.
    enum class Asker { Polling, Front, Other };
    struct Request {
        std::uint32_t At = 0;
        int Station = 0;
        Asker By = Asker::Other;
        // The station gave what was asked.
        bool Answered = false;
        // The monitor code read, 0 for another kind of read.
        int Code = 0;
        // When the reply (or the time-out) ended.
        std::uint32_t Ends = 0;
    };
    struct Box {
        std::uint32_t At = 0;
        int Station = 0;
    };
    // A press or release of the test run's JOG, and the drive's output frequency then.
    struct JogEdge {
        std::uint32_t At = 0;
        bool Pressed = false;
        double Hz = 0.0;
    };

    static constexpr int kStations = 4;
    // The monitor codes of the oscilloscope's two channels.
    static constexpr std::array<int, 2> kScopeCodes{1537, 1543};
    static constexpr int kCurrentStation = 1;
    // What a reply takes on the line when the station answers at once.
    static constexpr std::uint32_t kReplyMs = 12;

    ScheduleWorld();
    ~ScheduleWorld();
    ScheduleWorld(const ScheduleWorld&) = delete;
    ScheduleWorld& operator=(const ScheduleWorld&) = delete;

    void SetFault(int station, StationFault fault);
    [[nodiscard]] StationFault FaultOf(int station) const { return faults_[static_cast<std::size_t>(station)]; }
    // Brings a window to the front (the one before stops, as when it is deactivated).
    // The oscilloscope samples channel 1 (the output frequency, 0 in an alarm) on
    // `scopeStations[0]` and channel 2 (the bus voltage) on `scopeStations[1]` every
    // 200 ms, with the polling paused; the test run jogs `runStation` forward, the JOG
    // held kJogHoldMs and let go kJogIdleMs in turn, the drive's output frequency
    // ramping kRampHzPerS toward kJogHz while it is held and down to 0 after.
    void SetFront(Front front);
    [[nodiscard]] Front FrontWindow() const { return front_; }
    std::array<int, 2> scopeStations{0, kCurrentStation};
    int runStation = 0;
    static constexpr std::uint32_t kJogHoldMs = 20000;
    static constexpr std::uint32_t kJogIdleMs = 12000;
    static constexpr double kJogHz = 60.0;
    static constexpr double kRampHzPerS = 12.0;
    // The stations the window in front reads.
    [[nodiscard]] std::vector<int> FrontStations() const;

    // Runs the event loop until the clock reads `until`.
    void RunUntil(std::uint32_t until);
    [[nodiscard]] std::uint32_t Now() const { return now_; }

    // Whether the polling left the station out after its box.
    [[nodiscard]] bool Excluded(int station) const;

    const std::vector<Request>& Requests() const { return requests_; }
    const std::vector<Box>& Boxes() const { return boxes_; }
    const std::vector<JogEdge>& JogEdges() const { return jogEdges_; }
    // The longest the event loop was held in one pass, and when that pass began.
    [[nodiscard]] std::uint32_t LongestPass() const { return longestPass_; }
    [[nodiscard]] std::uint32_t LongestPassAt() const { return longestPassAt_; }
    // The longest input waited: what came while a pass ran is taken after the timers of
    // the next, when that one follows at once (the loop had posted calls or due timers);
    // and when that wait began.
    [[nodiscard]] std::uint32_t LongestInputWait() const { return longestInputWait_; }
    [[nodiscard]] std::uint32_t LongestInputWaitAt() const { return longestInputWaitAt_; }
    // The time the event loop was held over the whole run.
    [[nodiscard]] std::uint64_t HeldMs() const { return heldMs_; }

    // One request on the line to `station`: the clock moves by what it takes. `code`
    // names what was read where it matters.
    [[nodiscard]] std::uint32_t Ask(int station, int code = 0);

private:
    struct Timer;
    struct Readers;
    void StartFront();
    void StopFront();
    void Pass();
    // Runs the timer's tick if its gate lets it (`inputTaken`: it waited for the input),
    // its stretch closing at the next pass.
    void Tick(Timer& t, bool inputTaken);
    // The drive's output frequency at the clock's time.
    [[nodiscard]] double RunHz();
    // Presses or lets go the JOG when its time came.
    void JogTurn();

    std::uint32_t now_ = 1000;
    std::array<StationFault, kStations> faults_{};
    Front front_ = Front::None;
    std::vector<Request> requests_;
    std::vector<Box> boxes_;
    std::vector<JogEdge> jogEdges_;
    double hz_ = 0.0;
    std::uint32_t hzAt_ = 0;
    std::uint32_t longestPass_ = 0;
    std::uint32_t longestPassAt_ = 0;
    std::uint64_t heldMs_ = 0;
    std::uint32_t lastPassStart_ = 0;
    std::uint32_t lastPassEnd_ = 0;
    std::uint32_t longestInputWait_ = 0;
    std::uint32_t longestInputWaitAt_ = 0;
    // The calls posted in this pass, run at the start of the next.
    std::vector<std::function<void()>> posted_;
    std::unique_ptr<Readers> readers_;
};

// A seeded sequence of faults as a user meets them: every 15 to 40 s a random station
// gets a random fault (none among them), and the window in front changes every
// `frontMs`; after `ms` every fault is lifted and the world runs `settleMs` more.
struct FaultSoak {
    std::uint32_t Seed = 1;
    std::uint32_t Ms = 180000;
    std::uint32_t FrontMs = 60000;
    std::uint32_t SettleMs = 15000;
};

// What the rules found: each broken rule as a line (empty when all held).
struct SoakVerdict {
    std::vector<std::string> Broken;
    // The front window's reads of a station with no fault against its reads with none
    // anywhere, the least over every stretch of each window (1 = the same pace).
    double LeastPace = 1.0;
    std::uint32_t LongestPass = 0;
    double FreeShare = 1.0;
};

// Runs the soak in a fresh world and checks the rules: every station that answers
// within the reply time-out, however late (or refuses at once), is asked by the polling
// and the window in front never 10 s apart, whatever the other stations do (20 s after
// it began to answer again after being silent or garbled while other stations stay
// faulty: it waits its turn among the slow reads to be found answering), and, 10 s
// after its last fault, at least half as often as with no fault; a station silent for
// 35 s has its box by then (but the station the test run drives, whose run's stop
// speaks for it, and while the sampling pauses the polling); every station not left out
// is read again within 10 s of the last fault's end; the oscilloscope has a sample of a
// channel whose station answers within the time-out in every 2 s (one time-out more
// beside a channel whose station does not answer, 4 s for an item that reads 0 in an
// alarm, whose alarm state a slow station reads apart now and then); while the JOG is
// held the test run reads each monitor of the run's station at least every 5 s, at each
// press the frequency first (within 2 s on a station that answered before) and then the
// other two in turn, and after each release the falling frequency and 0 Hz within 2 s
// of the drive's standstill; no pass of the event loop holds the program over one reply
// time-out plus 0.5 s, nor does a click wait longer, in the first seconds of several
// faults at once as after.
[[nodiscard]] SoakVerdict RunFaultSoak(const FaultSoak& soak);

// A fixed sequence of faults, as (time from the start, station, fault) with station -1
// for every station, checked by the same rules.
struct FaultStep {
    std::uint32_t At = 0;
    int Station = -1;
    ScheduleWorld::StationFault Fault;
};
[[nodiscard]] SoakVerdict RunFaultSteps(ScheduleWorld::Front front, const std::vector<FaultStep>& steps,
                                        std::uint32_t ms);
