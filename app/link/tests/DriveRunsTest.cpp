// The record of drives started from the PC, sending their stops, and the stops the
// drives refused, announced as they change.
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

TEST(DriveRuns, ARefusedStopStaysOnRecordUntilTakenAndEveryChangeIsAnnounced)
{
    DriveRunRegistry runs;
    int changes = 0;
    runs.SetChangeHook([&] { ++changes; });
    std::uint32_t answer = kResultTimeout;
    const int first = runs.Register(4, [&] { return answer; });
    const int second = runs.Register(6, [] { return kResultOk; });
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(runs.Refused().empty());

    // StopAll marks what failed: station 6 is cleared, station 4 stays refused.
    EXPECT_EQ(runs.StopAll().size(), 1u);
    ASSERT_EQ(runs.Refused().size(), 1u);
    EXPECT_EQ(runs.Refused()[0].Station, 4);
    EXPECT_EQ(runs.Refused()[0].Result, kResultTimeout);
    EXPECT_EQ(changes, 4);

    // The same refusal again changes nothing; another one is announced.
    runs.SetRefused(first, kResultTimeout);
    EXPECT_EQ(changes, 4);
    runs.SetRefused(first, kResultLinkFailure);
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(runs.Refused()[0].Result, kResultLinkFailure);
    runs.SetRefused(second, kResultTimeout);  // no longer recorded
    runs.SetRefused(first, kResultOk);        // not a refusal
    EXPECT_EQ(changes, 5);

    answer = kResultOk;
    EXPECT_TRUE(runs.StopAll().empty());
    EXPECT_TRUE(runs.Refused().empty());
    EXPECT_TRUE(runs.Empty());
    EXPECT_EQ(changes, 6);
    runs.Clear(first);  // already gone: nothing to announce
    EXPECT_EQ(changes, 6);
}

}  // namespace
