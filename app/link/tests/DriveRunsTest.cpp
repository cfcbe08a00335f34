// The record of drives started from the PC and sending their stops.
#include "app/link/DriveRuns.h"

#include "app/link/ResultCodes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(DriveRuns, StopAllSendsEveryStopAndKeepsOnlyTheFailedRuns)
{
    DriveRunRegistry runs;
    std::vector<int> stopped;
    std::uint32_t secondAnswer = kResultTimeout;
    runs.Register(3, [&] {
        stopped.push_back(3);
        return kResultOk;
    });
    runs.Register(7, [&] {
        stopped.push_back(7);
        return secondAnswer;
    });
    runs.Register(9, []() -> std::uint32_t { throw std::runtime_error("gone"); });

    const auto failures = runs.StopAll();
    EXPECT_EQ(stopped, (std::vector<int>{3, 7}));
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].Station, 7);
    EXPECT_EQ(failures[0].Result, kResultTimeout);
    EXPECT_EQ(failures[1].Station, 9);
    EXPECT_NE(failures[1].Result, kResultOk);
    EXPECT_EQ(runs.Stations(), (std::vector<int>{7, 9}));

    secondAnswer = kResultOk;
    EXPECT_EQ(runs.StopAll().size(), 1u);
    EXPECT_EQ(runs.Stations(), (std::vector<int>{9}));
}

TEST(DriveRuns, AClearedRunIsNotStoppedAgain)
{
    DriveRunRegistry runs;
    int stops = 0;
    const int id = runs.Register(1, [&] {
        ++stops;
        return kResultOk;
    });
    EXPECT_FALSE(runs.Empty());
    runs.Clear(id);
    EXPECT_TRUE(runs.Empty());
    EXPECT_TRUE(runs.StopAll().empty());
    EXPECT_EQ(stops, 0);
}

TEST(DriveRuns, AStopThatClearsItsOwnRunIsSentOnce)
{
    DriveRunRegistry runs;
    int stops = 0;
    int id = 0;
    id = runs.Register(2, [&] {
        ++stops;
        runs.Clear(id);
        return kResultOk;
    });
    EXPECT_TRUE(runs.StopAll().empty());
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(runs.Empty());
}

}  // namespace
