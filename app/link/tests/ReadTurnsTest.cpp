// The items of a tick read in turn: every item tried once a tick, the one read longest
// ago first.
#include "app/link/ReadTurns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ticks over four items, each tick given which items' reads go ('r') or are deferred
// ('d'): the order each tick tries them in.
TEST(ReadTurns, EachTickTriesEveryItemTheLongestWaitingFirst)
{
    struct TurnCase {
        const char* name;
        std::vector<std::string> ticks;
        std::vector<std::string> orders;
    };
    const std::vector<TurnCase> cases = {
        {"every item read", {"rrrr", "rrrr"}, {"0123", "0123"}},
        {"a quick item the share left out goes first next", {"rrrd", "rrrr", "rrdr"}, {"0123", "3012", "3012"}},
        // Two items the share leaves room for one of, at times both: the one left out
        // goes first until it is left out in turn, also when both are read.
        {"two items sharing what is left take turns", {"rr", "rd", "rr", "rr"}, {"01", "01", "10", "10"}},
        {"two slow items whose reads rest take turns",
         {"ddrr", "rdrr", "ddrr", "drrr", "rrrr"},
         {"0123", "0123", "1023", "1023", "0123"}},
        {"nothing read keeps the order", {"dddd", "dddd"}, {"0123", "0123"}},
    };
    for (const TurnCase& c : cases) {
        ReadTurns turns;
        for (std::size_t t = 0; t < c.ticks.size(); ++t) {
            std::string order;
            const std::string& reads = c.ticks[t];
            const bool whole = turns.Read(static_cast<int>(reads.size()), [&](int item) {
                order += std::to_string(item);
                return reads[static_cast<std::size_t>(item)] == 'r';
            });
            EXPECT_EQ(order, c.orders[t]) << c.name << ", tick " << t;
            EXPECT_EQ(whole, reads.find('d') == std::string::npos) << c.name << ", tick " << t;
        }
    }
}

}  // namespace
