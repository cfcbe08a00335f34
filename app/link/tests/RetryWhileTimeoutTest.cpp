/*
 * Checks that RetryWhileTimeout repeats a request only while it times out, up to the retry count,
 * and passes back the last answer. A scripted queue plays the drive, and counters record how often
 * the two callbacks ran.
 */
#include "app/link/RetryWhileTimeout.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

struct RetryCase {
    const char* name;
    int retryCount;
    std::deque<std::uint32_t> answers;  // the drive's answers in turn; time-out when they run out
    std::uint32_t result;
    int requests;
};

TEST(RetryWhileTimeoutTest, TimeOutsAreSentAgainUpToTheRetryCount)
{
    const std::vector<RetryCase> cases = {
        {"never answers", 3, {}, kResultTimeout, 3},
        {"answers the second try", 3, {kResultTimeout, 0}, 0, 2},
        {"other error ends at once", 3, {0x80010005u}, 0x80010005u, 1},
        {"seven attempts", 7, {}, kResultTimeout, 7},
        {"at least one attempt", 0, {}, kResultTimeout, 1},
    };
    // Copied, because the request callback pops answers from the case's own queue.
    for (RetryCase c : cases) {
        int requests = 0;
        int waits = 0;
        const std::uint32_t r = RetryWhileTimeout(
            c.retryCount,
            [&] {
                ++requests;
                if (c.answers.empty()) {
                    return kResultTimeout;
                }
                const std::uint32_t a = c.answers.front();
                c.answers.pop_front();
                return a;
            },
            [&] { ++waits; });
        EXPECT_EQ(r, c.result) << c.name;
        EXPECT_EQ(requests, c.requests) << c.name;
        // The wait runs once per request, the answered one included: a time-out followed by 0
        // gives two requests and two waits.
        EXPECT_EQ(waits, c.requests) << c.name;
    }
}

}  // namespace
