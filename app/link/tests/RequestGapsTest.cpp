// The gaps between a piece of work's requests: none before its first, one before each
// further one, none for the requests the gap itself makes, the innermost scope holding.
#include "app/link/RequestGaps.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RequestGaps, EachRequestAfterTheFirstHasTheInnermostScopesGap)
{
    std::string gaps;
    RequestGaps::BeforeRequest();
    EXPECT_EQ(gaps, "");
    {
        const RequestGaps outer([&] {
            gaps += 'o';
            // A request of the gap (a timer's read) has none.
            RequestGaps::BeforeRequest();
        });
        RequestGaps::BeforeRequest();
        RequestGaps::BeforeRequest();
        {
            const RequestGaps inner([&] { gaps += 'i'; });
            RequestGaps::BeforeRequest();
            RequestGaps::BeforeRequest();
        }
        RequestGaps::BeforeRequest();
    }
    RequestGaps::BeforeRequest();
    EXPECT_EQ(gaps, "oio");
}

}  // namespace
