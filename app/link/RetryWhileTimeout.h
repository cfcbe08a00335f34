// The attempt loop of every drive request: a request that times out is sent again
// at once, up to the configured number of attempts; any other result ends it.
#pragma once

#include "app/link/ResultCodes.h"

#include <cstdint>

// Calls `attempt` (which returns a drive operation's result) at least once and
// again while it returns the time-out code, at most `retryCount` times in all;
// `afterEach` runs after every call. The result is that of the last call.
template <typename Attempt, typename AfterEach>
[[nodiscard]] std::uint32_t RetryWhileTimeout(int retryCount, Attempt&& attempt, AfterEach&& afterEach)
{
    std::uint32_t result = kResultTimeout;
    for (int i = 0; i < (retryCount < 1 ? 1 : retryCount); ++i) {
        result = attempt();
        afterEach();
        if (result != kResultTimeout) {
            break;
        }
    }
    return result;
}

template <typename Attempt>
[[nodiscard]] std::uint32_t RetryWhileTimeout(int retryCount, Attempt&& attempt)
{
    return RetryWhileTimeout(retryCount, attempt, [] {});
}
