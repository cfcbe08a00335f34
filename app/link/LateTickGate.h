// The timer of a periodic drive read that comes late (the program was busy with
// something else, and what the user did meanwhile is waiting) lets that tick go by
// once, so the waiting input is taken before the next read holds the program again;
// the tick after one that went by runs however late, so a window whose ticks always
// come late (others' reads ran before them) still reads, and so does a tick that
// waited until that input was taken.
#pragma once

#include <cstdint>
#include <functional>

class QObject;
class QTimer;

class LateTickGate {
public:
    // Milliseconds, wrapping: the tick count when empty.
    using Clock = std::function<std::uint32_t()>;
    // A tick later than its interval by more than this lets that tick go by.
    static constexpr std::uint32_t kLateBy = 250;

    explicit LateTickGate(Clock clock = {}) : clock_(std::move(clock)) {}

    // True when the tick of a timer of `interval` ms is to run: the first, one that
    // came in time after the last one ended, the one after a tick that went by, or one
    // that waited until the input that came meanwhile was taken (`inputTaken`). False
    // lets a late one go by.
    [[nodiscard]] bool Go(int interval, bool inputTaken = false);
    // The tick's work ended.
    void Ended();

private:
    [[nodiscard]] std::uint32_t Now() const;

    Clock clock_;
    std::uint32_t lastEnd_ = 0;
    bool ended_ = false;
    bool wentBy_ = false;
};

// A step of work outside the timers (a step of a pass of reads) that began at `start`
// (GetTickCount) ended: the timers' reads of the same stretch count what it held, as a
// read of one reply time-out's budget would be, and the stretch closes at the loop
// (CloseBudgetAtLoop), so a timer that ticks right after a long step waits for the
// next pass instead of holding the program another reply.
void StepHeldTheProgram(std::uint32_t start);

// A request of work outside the timers that began at `start` ended, and more of the work
// follows after a gap: the timers' reads in the gap count what it held, as those of the
// same stretch, and the work closes the stretch (CloseBudgetAtLoop) as it ends.
void RequestHeldTheProgram(std::uint32_t start);

// The reads of this stretch held the program: the next pass of the event loop starts
// a new budget of the timers' reads; after a stretch that held the program long (see
// TickBudget::Long), only once that pass took the input that waited meanwhile.
void CloseBudgetAtLoop();

// Runs `tick` on each timeout of `owner`'s `timer` that `gate` (owner's too) lets go,
// as a PeriodicTick of the program's periodic reads (the gate's address names the
// reader): the ticks that run before the program gets back to its event loop share
// one budget. A timeout that comes while the input after a long stretch waits runs
// its tick at the next pass. A tick may delete the owner: its gate is then left alone.
void ConnectGatedTick(QTimer& timer, QObject& owner, LateTickGate& gate, std::function<void()> tick);
