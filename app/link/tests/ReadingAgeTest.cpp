// The age of a value a timer read: overdue after three refreshes of its window and
// never within three seconds, counted on the periodic reads' clock across its wrap;
// a value that is no reading never overdue.
#include "app/link/ReadingAge.h"

#include "app/link/testsupport/RunsClock.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(ReadingAgeTest, AValueIsOverdueAfterThreeRefreshesOrThreeSecondsWhicheverIsLonger)
{
    struct Case {
        int Refresh;
        std::uint32_t Age;
        bool Overdue;
    };
    const Case cases[] = {
        {50, 0, false},       {50, 3000, false},    {50, 3001, true},     {500, 3000, false},
        {500, 3001, true},    {1000, 3000, false},  {1000, 3001, true},   {1500, 4500, false},
        {1500, 4501, true},   {8000, 23999, false}, {8000, 24001, true},  {0, 3001, true},
        {-100, 3000, false},  {-100, 3001, true},
    };
    const std::uint32_t read = 0xFFFFF000u;  // the clock wraps between the read and now
    for (const Case& c : cases) {
        ReadingAge age;
        age.Stamp(read);
        EXPECT_EQ(age.Age(read + c.Age), c.Age);
        EXPECT_EQ(age.Overdue(read + c.Age, c.Refresh), c.Overdue) << c.Refresh << " ms, " << c.Age << " ms old";
    }
    EXPECT_EQ(ReadingAge::OverdueAfter(2'000'000'000), UINT32_MAX);
}

TEST(ReadingAgeTest, OnlyAStampedValueAges)
{
    ReadingAge age;
    EXPECT_FALSE(age.Stamped());
    EXPECT_FALSE(age.Overdue(100000, 50));
    age.Stamp(1000);
    EXPECT_TRUE(age.Overdue(5000, 50));
    age.Clear();
    EXPECT_EQ(age.Age(5000), 0u);
    EXPECT_FALSE(age.Overdue(5000, 50));
    // A fresh read makes it live again.
    age.Stamp(5000);
    EXPECT_FALSE(age.Overdue(5000, 50));
}

TEST(ReadingAgeTest, TheRunsClockTimesTheReads)
{
    RunsClock clock;
    ReadingAge age;
    age.Stamp();
    clock.now += 3000;
    EXPECT_FALSE(age.Overdue(100));
    clock.now += 1;
    EXPECT_TRUE(age.Overdue(100));
}

}  // namespace
