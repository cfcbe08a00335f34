// A sampling clock for measurements against simulated drives: each look at it moves it
// one millisecond on, so a step lasts as many looks as its sampling time has
// milliseconds and every read of a step begins within the step, however long the
// drive's replies take on a busy machine.
#pragma once

#include "app/monitor/oscillo/sampling/SamplingEngine.h"

#include <cstdint>

[[nodiscard]] inline SamplingEngine::Clock CountingClock()
{
    return [now = std::uint32_t{0}]() mutable { return now++; };
}
