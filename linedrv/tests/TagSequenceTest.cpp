/*
 * Checks how tag letters are handed out: Next walks from G to Z and round again, passing over
 * letters given to HoldBack until Release frees them. OfPort keeps one sequence per port number.
 */
#include "linedrv/TagSequence.h"

#include <gtest/gtest.h>

#include <set>

namespace linedrv {
namespace {

TEST(TagSequence, RunsThroughTheTwentyLettersInTurn)
{
    TagSequence tags;
    std::string seen;
    for (int i = 0; i < 21; ++i)
        seen += tags.Next();
    EXPECT_EQ(seen, "GHIJKLMNOPQRSTUVWXYZG");
}

TEST(TagSequence, AnUnansweredTagWaitsUntilItsReplyCame)
{
    TagSequence tags;
    const char unanswered = tags.Next();
    tags.HoldBack(unanswered);
    std::set<char> used;
    // Forty draws go round the 19 remaining letters more than twice, so a held letter would show
    // up if it were merely delayed.
    for (int i = 0; i < 40; ++i)
        used.insert(tags.Next());
    EXPECT_EQ(used.count(unanswered), 0u);
    EXPECT_EQ(used.size(), 19u);
    tags.Release(unanswered);
    for (int i = 0; i < 20; ++i)
        used.insert(tags.Next());
    EXPECT_EQ(used.count(unanswered), 1u);
}

TEST(TagSequence, WithEveryTagUnansweredTheOldestComesBackFirst)
{
    TagSequence tags;
    std::string order;
    for (int i = 0; i < 20; ++i) {
        order += tags.Next();
        tags.HoldBack(order.back());
    }
    std::string again;
    for (int i = 0; i < 3; ++i) {
        again += tags.Next();
        // Holding a letter again puts it behind the others; otherwise the first one would come
        // back each time.
        tags.HoldBack(again.back());
    }
    EXPECT_EQ(again, order.substr(0, 3));
}

TEST(TagSequence, EachPortKeepsItsOwnSequence)
{
    TagSequence& port4 = TagSequence::OfPort(4);
    const char first = port4.Next();
    EXPECT_EQ(&TagSequence::OfPort(4), &port4);
    EXPECT_NE(&TagSequence::OfPort(5), &port4);
    // Compared with the previous letter, not with a fixed one, because the port's sequence
    // outlives this test.
    EXPECT_NE(TagSequence::OfPort(4).Next(), first);
}

}  // namespace
}  // namespace linedrv
