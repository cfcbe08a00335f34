#include "app/link/OpeningReads.h"

#include "app/link/CommLine.h"
#include "app/link/DriveCall.h"
#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/ResultCodes.h"

#include <gtest/gtest.h>

namespace {

class OpeningReadsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetLinkSession();
        LinkSession().CommSettings.RetryCount = 3;
    }
    void TearDown() override { ResetLinkSession(); }

    // How a request to `station` would go now: 0 unsent, else its attempts.
    static int Goes(int station)
    {
        const OpeningRequest request(station);
        return request.Unsent() ? 0 : RetryAttempts();
    }
};

// A request whose attempts all missed, whoever made it, makes the station known to be
// silent until it answers one.
TEST_F(OpeningReadsTest, TheLinkKnowsAStationSilentFromItsLastRequestUntilItAnswers)
{
    EXPECT_FALSE(KnownSilent(LinkSession().PeriodicReads, 3));
    (void)NoteAnswer(3, kResultTimeout);
    EXPECT_TRUE(KnownSilent(LinkSession().PeriodicReads, 3));
    EXPECT_FALSE(KnownSilent(LinkSession().PeriodicReads, 4));
    (void)NoteAnswer(3, kResultSendFailure);
    EXPECT_TRUE(KnownSilent(LinkSession().PeriodicReads, 3)) << "a request not sent is no answer";
    (void)NoteAnswer(3, 0x80010004u);
    EXPECT_FALSE(KnownSilent(LinkSession().PeriodicReads, 3)) << "a refusal is an answer";
    (void)NoteAnswer(3, kResultTimeout);
    (void)NoteAnswer(3, kResultOk);
    EXPECT_FALSE(KnownSilent(LinkSession().PeriodicReads, 3));
}

// Within an opening, the first request and any to a station known to be silent go as
// one attempt, so a station that fell silent just before the window opened holds it one
// reply time-out, not every attempt; once the opening's request went unanswered nothing
// more goes to it. A station that answered the opening is asked as ever. Other
// stations, periodic reads and requests after the opening go as ever.
TEST_F(OpeningReadsTest, AnOpeningAsksASilentStationOnceAndThenNothing)
{
    struct Case {
        const char* name;
        bool silentBefore;
        int first;  // attempts of the opening's first request
    };
    for (const Case& c : {Case{"known silent", true, 1}, Case{"silent just before, not known yet", false, 1}}) {
        SCOPED_TRACE(c.name);
        ResetLinkSession();
        LinkSession().CommSettings.RetryCount = 3;
        if (c.silentBefore) {
            (void)NoteAnswer(3, kResultTimeout);
        }
        {
            const OpeningReads opening(3);
            EXPECT_EQ(Goes(3), c.first);
            (void)NoteAnswer(3, kResultTimeout);
            EXPECT_EQ(Goes(3), 0);
            EXPECT_EQ(Goes(4), 3);
            {
                const OutsideOpening periodic;
                EXPECT_EQ(Goes(3), 3);
            }
            EXPECT_EQ(Goes(3), 0);
        }
        EXPECT_EQ(Goes(3), 3);
    }

    // The station answered the opening's request: the opening asks it as ever.
    ResetLinkSession();
    LinkSession().CommSettings.RetryCount = 3;
    (void)NoteAnswer(3, kResultTimeout);
    const OpeningReads opening(3);
    EXPECT_EQ(Goes(3), 1);
    (void)NoteAnswer(3, kResultOk);
    EXPECT_EQ(Goes(3), 3);
    EXPECT_EQ(Goes(3), 3);
}

// A stop is none of an opening's requests: while a window opens on a silent station
// (its box open, whose event loop runs the stops' retries), the stop of a run on that
// station goes with every attempt it would have outside.
TEST_F(OpeningReadsTest, AStopGoesWhileAWindowOpensOnItsSilentStation)
{
    DriveRunRegistry runs;
    std::vector<int> attempts;
    const int id = runs.Register(3, [&attempts] {
        attempts.push_back(Goes(3));
        return kResultOk;
    });
    (void)NoteAnswer(3, kResultTimeout);
    const OpeningReads opening(3);
    ASSERT_EQ(Goes(3), 1);
    (void)NoteAnswer(3, kResultTimeout);
    ASSERT_EQ(Goes(3), 0);
    EXPECT_EQ(runs.Stop(id), kResultOk);
    EXPECT_EQ(attempts, (std::vector<int>{3}));
    EXPECT_EQ(Goes(3), 0) << "the opening's own requests still wait";
}

}  // namespace
