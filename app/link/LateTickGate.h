// The timer of a periodic drive read that comes late (the program was busy with
// something else, and what the user did meanwhile is waiting) lets that tick go by
// once, so the waiting input is taken before the next read holds the program again.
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

    // True when the tick of a timer of `interval` ms is to run: the first, or one that
    // came in time after the last one ended. False lets a late one go by; the next
    // runs.
    [[nodiscard]] bool Go(int interval);
    // The tick's work ended.
    void Ended();

private:
    [[nodiscard]] std::uint32_t Now() const;

    Clock clock_;
    std::uint32_t lastEnd_ = 0;
    bool ended_ = false;
};

// Runs `tick` on each timeout of `owner`'s `timer` that `gate` (owner's too) lets go.
// A tick may delete the owner: its gate is then left alone.
void ConnectGatedTick(QTimer& timer, QObject& owner, LateTickGate& gate, std::function<void()> tick);
