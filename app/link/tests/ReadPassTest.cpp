#include "app/link/ReadPass.h"

#include "app/link/CommLine.h"
#include "app/link/LinkSession.h"
#include "app/link/OpeningReads.h"
#include "app/link/PollingService.h"
#include "app/link/ReadPassSteps.h"
#include "app/link/ResultCodes.h"
#include "app/link/testsupport/FakePollingHost.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class ReadPassTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetLinkSession();
        LinkSession().CommSettings.RetryCount = 3;
        LinkSession().CommSettings.TimeOut = 1000;
    }
    void TearDown() override { ResetLinkSession(); }
};

// In a pass no request is sent again at once (the pass's own attempts go after a gap,
// see AttemptRequest); a station whose request got no answer, or one the link could not
// read once the whole time-out had passed, is given up for the rest of the pass, its
// requests standing for that failure. A refusal or a quick failure is an answer.
// Outside the pass, and in a stop's scope within it, requests go as ever.
TEST_F(ReadPassTest, APassGivesUpAStationThatDidNotAnswerAnAttempt)
{
    struct Case {
        const char* name;
        std::uint32_t result;
        std::uint32_t took;
        bool givenUp;
    };
    const std::uint32_t garbled = 0x80010005u + 0x20u;
    for (const Case& c : {Case{"no reply", kResultTimeout, 1000, true},
                          Case{"garbled after the whole time-out", garbled, 1000, true},
                          Case{"garbled at once", garbled, 30, false},
                          Case{"refused", 0x80010004u, 1000, false},
                          Case{"answered", kResultOk, 900, false},
                          Case{"port gone", kResultSendFailure, 1000, false}}) {
        SCOPED_TRACE(c.name);
        ReadPass pass;
        {
            const ReadPass::Step step(pass);
            EXPECT_EQ(RetryAttempts(), 1);
            ASSERT_FALSE(pass.Selected(3).has_value());
            pass.Answered(c.result, c.took, 1000);
            EXPECT_EQ(pass.GaveUp(3), c.givenUp);
            EXPECT_EQ(pass.Selected(3), c.givenUp ? std::optional<std::uint32_t>(c.result) : std::nullopt);
            EXPECT_FALSE(pass.Selected(4).has_value()) << "other stations are asked";
            {
                const OutsideOpening stop;
                EXPECT_EQ(ReadPass::Current(), nullptr);
                EXPECT_EQ(RetryAttempts(), 3);
            }
            EXPECT_EQ(ReadPass::Current(), &pass);
        }
        EXPECT_EQ(ReadPass::Current(), nullptr);
        EXPECT_EQ(RetryAttempts(), 3);
    }
}

// A station the polling has left out is not asked: its requests stand for "No Node".
TEST_F(ReadPassTest, AStationThePollingLeftOutIsNotAsked)
{
    InstallPolling(std::make_unique<FakePollingHost>());
    Polling()->ExcludeStation(2);
    ReadPass pass(LeftOutStations());
    EXPECT_EQ(pass.Selected(2), std::optional<std::uint32_t>(kResultLeftOut));
    EXPECT_FALSE(pass.Selected(1).has_value());
    EXPECT_FALSE(pass.GaveUp(2)) << "left out by the polling, not by the pass";
}

// A station's requests have the configured attempts, but one while the station, known
// to be silent when the pass first asked it, has not answered since; a station first
// asked while it answered keeps them all.
TEST_F(ReadPassTest, AStationKnownSilentWhenFirstAskedHasOneAttemptUntilItAnswers)
{
    ReadPass pass;
    ASSERT_FALSE(pass.Selected(3, true).has_value());
    EXPECT_EQ(pass.Attempts(3), 1);
    EXPECT_EQ(pass.Answered(0x80010004u, 20, 1000), -1) << "a refusal is an answer";
    ASSERT_FALSE(pass.Selected(3, true).has_value());
    EXPECT_EQ(pass.Attempts(3), 3);

    ASSERT_FALSE(pass.Selected(4, false).has_value());
    EXPECT_EQ(pass.Attempts(3), 3);
    ASSERT_FALSE(pass.Selected(4, true).has_value());
    EXPECT_EQ(pass.Attempts(3), 3) << "first asked while it answered";
    EXPECT_EQ(pass.Attempts(0), 1);

    ASSERT_FALSE(pass.Selected(5, true).has_value());
    EXPECT_EQ(pass.Answered(kResultTimeout, 1000, 1000), 5);
    EXPECT_TRUE(pass.GaveUp(5));
}

class ReadPassStepsTest : public ReadPassTest {
protected:
    static void TurnUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 10000 && !done(); ++i) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
    }

    int argc_ = 1;
    char name_[16] = "read_pass";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication app_{argc_, argv_};
};

// The steps run one a turn of the event loop, under the pass, then `done`: a timer of
// the loop ticks between any two steps.
TEST_F(ReadPassStepsTest, StepsRunOneATurnUnderThePassThenDone)
{
    ReadPassSteps steps;
    std::vector<int> order;
    int ticks = 0;
    bool done = false;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] { ++ticks; });
    probe.start();
    int left = 5;
    steps.Start(
        [&] {
            EXPECT_NE(ReadPass::Current(), nullptr);
            EXPECT_EQ(RetryAttempts(), 1);
            order.push_back(ticks);
            return --left > 0;
        },
        [&] { done = true; });
    EXPECT_TRUE(steps.Running());
    TurnUntil([&] { return done; });
    ASSERT_TRUE(done);
    EXPECT_FALSE(steps.Running());
    ASSERT_EQ(order.size(), 5u);
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_GT(order[i], order[i - 1]) << "the loop turned between steps " << i - 1 << " and " << i;
    }
    EXPECT_EQ(ReadPass::Current(), nullptr);
}

// What a pass knows lasts from step to step; a new pass starts afresh. Cancel ends a
// pass without `done`; Finish makes the steps left at once.
TEST_F(ReadPassStepsTest, APassRemembersItsStationsAcrossStepsUntilItEnds)
{
    ReadPassSteps steps;
    std::vector<bool> givenUp;
    bool done = false;
    int step = 0;
    steps.Start(
        [&] {
            ReadPass& pass = *ReadPass::Current();
            if (step == 0) {
                (void)pass.Selected(5);
                pass.Answered(kResultTimeout, 1000, 1000);
            }
            givenUp.push_back(pass.GaveUp(5));
            return ++step < 3;
        },
        [&] { done = true; });
    steps.Finish();
    EXPECT_TRUE(done);
    EXPECT_EQ(givenUp, (std::vector<bool>{true, true, true}));

    // A step that cancels the pass (a click taken in a box of the step): no `done`.
    bool cancelledDone = false;
    steps.Start(
        [&] {
            EXPECT_FALSE(ReadPass::Current()->GaveUp(5)) << "a new pass starts afresh";
            steps.Cancel();
            return true;
        },
        [&] { cancelledDone = true; });
    TurnUntil([&] { return !steps.Running(); });
    EXPECT_FALSE(steps.Running());
    EXPECT_FALSE(cancelledDone);
    EXPECT_EQ(ReadPass::Current(), nullptr);
}

// A pass started afresh within a step (Block Read pressed in a box of the step) goes
// on as the new pass; the old one's `done` does not run.
TEST_F(ReadPassStepsTest, APassStartedAfreshWithinAStepGoesOnAsTheNewOne)
{
    ReadPassSteps steps;
    std::vector<char> made;
    bool firstDone = false;
    bool secondDone = false;
    steps.Start(
        [&] {
            made.push_back('a');
            steps.Start(
                [&] {
                    made.push_back('b');
                    return made.size() < 3;
                },
                [&] { secondDone = true; });
            return true;
        },
        [&] { firstDone = true; });
    TurnUntil([&] { return secondDone; });
    EXPECT_FALSE(firstDone);
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(made, (std::vector<char>{'a', 'b', 'b'}));
}

}  // namespace
