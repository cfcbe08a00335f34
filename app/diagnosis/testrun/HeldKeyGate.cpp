/*
 * Judges presses from a state kept for each key code, which every event updates. Pressed() gives
 * the verdict, Released() stamps the time, and Stopped() tightens the rule for the keys seen so
 * far. All times come from the one clock given at construction.
 */
#include "app/diagnosis/testrun/HeldKeyGate.h"

#include <algorithm>
#include <chrono>

namespace {

std::int64_t SteadyMilliseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

}  // namespace

std::int64_t HeldKeyGate::QuietTimeFor(int repeatRate)
{
    // Rounds up: 30 repeats a second give 34 ms, doubled 68, so the floor of 100 applies; 15 give
    // 67 and then 134.
    const std::int64_t interval = repeatRate > 0 ? (1000 + repeatRate - 1) / repeatRate : 0;
    return std::max(2 * interval, kMinQuietTime);
}

HeldKeyGate::HeldKeyGate(int repeatRate, Clock clock)
    : quietTime_(QuietTimeFor(repeatRate)), clock_(clock ? std::move(clock) : Clock(SteadyMilliseconds))
{
}

bool HeldKeyGate::ReleasedLately(const KeyState& state, std::int64_t now) const
{
    return state.EverReleased && now - state.ReleasedAt <= quietTime_;
}

bool HeldKeyGate::Pressed(int key, bool autoRepeat)
{
    KeyState& state = keys_[key];
    const bool wasDown = state.Down;
    state.Down = true;
    if (autoRepeat || wasDown || state.NeedsRelease) {
        return false;
    }
    // A press refused here leaves Down set, so another release has to come before the next can
    // count.
    if (state.AfterStop && ReleasedLately(state, clock_())) {
        return false;
    }
    state.AfterStop = false;
    return true;
}

void HeldKeyGate::Released(int key)
{
    KeyState& state = keys_[key];
    state.Down = false;
    state.NeedsRelease = false;
    state.EverReleased = true;
    state.ReleasedAt = clock_();
}

void HeldKeyGate::Stopped()
{
    const std::int64_t now = clock_();
    for (auto& [key, state] : keys_) {
        state.AfterStop = true;
        state.NeedsRelease = state.Down || ReleasedLately(state, now);
    }
}
