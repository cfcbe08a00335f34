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
    const std::int64_t interval = repeatRate > 0 ? (1000 + repeatRate - 1) / repeatRate : 0;
    return std::max(2 * interval, kMinQuietTime);
}

HeldKeyGate::HeldKeyGate(int repeatRate, Clock clock)
    : quietTime_(QuietTimeFor(repeatRate)), clock_(clock ? std::move(clock) : Clock(SteadyMilliseconds))
{
}

bool HeldKeyGate::Pressed(int key, bool autoRepeat)
{
    KeyState& state = keys_[key];
    const bool wasDown = state.Down;
    state.Down = true;
    if (autoRepeat || wasDown) {
        return false;
    }
    return !state.EverReleased || clock_() - state.ReleasedAt > quietTime_;
}

void HeldKeyGate::Released(int key)
{
    KeyState& state = keys_[key];
    state.Down = false;
    state.EverReleased = true;
    state.ReleasedAt = clock_();
}
