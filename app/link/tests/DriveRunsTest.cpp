// The record of drives started from the PC, sending their stops, and the stops the
// drives refused: announced as they change, reported once and sent again until taken.
#include "app/link/DriveRuns.h"

#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/CommLine.h"
#include "app/link/LinkSession.h"
#include "app/link/ResultCodes.h"

#include <QCoreApplication>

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
    BoxRecorder boxes;
    DriveRunRegistry runs;
    int changes = 0;
    runs.Listen([&] { ++changes; });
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
    EXPECT_TRUE(runs.IsRefused(first));
    EXPECT_TRUE(runs.RefusedOn(4));
    EXPECT_FALSE(runs.RefusedOn(6));
    EXPECT_EQ(changes, 4);

    // The same refusal again changes nothing; another one is announced.
    EXPECT_EQ(runs.Stop(first), kResultTimeout);
    EXPECT_EQ(changes, 4);
    answer = kResultLinkFailure;
    EXPECT_EQ(runs.Stop(first), kResultLinkFailure);
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(runs.Refused()[0].Result, kResultLinkFailure);
    EXPECT_EQ(runs.Stop(second), kResultOk);  // no longer recorded: nothing is sent
    EXPECT_EQ(changes, 5);
    // The caller of StopAll reports what it got back: no box of the registry's own.
    EXPECT_TRUE(boxes.boxes.empty());

    answer = kResultOk;
    EXPECT_TRUE(runs.StopAll().empty());
    EXPECT_TRUE(runs.Refused().empty());
    EXPECT_TRUE(runs.Empty());
    EXPECT_EQ(changes, 6);
    runs.Clear(first);  // already gone: nothing to announce
    EXPECT_EQ(changes, 6);
}

// Every kind of run is stopped through the registry: a refusal is one box that says
// when the stop was taken, the run is told of its refusals and of the stop taken, and
// the retries send the stop until it is taken.
TEST(DriveRuns, ARefusedStopIsReportedOnceAndRetriedUntilTaken)
{
    Settings().LanguageBase = kLanguageEnglish;
    BoxRecorder boxes;
    DriveRunRegistry runs;
    std::uint32_t answer = kResultTimeout;
    int sent = 0;
    std::vector<bool> told;
    int id = 0;
    // Told of a refusal, the window asks for the stop again (its buttons went off and
    // it lost the focus): that is the stop being refused, not another one.
    id = runs.Register(
        3,
        [&] {
            ++sent;
            return answer;
        },
        [&](bool refused) {
            told.push_back(refused);
            if (refused) {
                EXPECT_EQ(runs.Stop(id), answer);
            }
        });

    EXPECT_EQ(runs.Stop(id), kResultTimeout);
    EXPECT_EQ(sent, 1);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Communication Error"));
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(
        QStringLiteral("The stop command did not reach the VFD: the motor of station 03 may still run.")))
        << boxes.boxes[0].message.toStdString();
    ASSERT_TRUE(boxes.boxes[0].Follow);
    EXPECT_EQ(boxes.boxes[0].Follow(), boxes.boxes[0].message);

    runs.Retry();
    runs.Retry();
    EXPECT_EQ(sent, 3);
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(runs.Recorded(id));

    answer = kResultOk;
    runs.Retry();
    EXPECT_EQ(sent, 4);
    EXPECT_FALSE(runs.Recorded(id));
    EXPECT_EQ(told, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(boxes.boxes[0].Follow(), QStringLiteral("The VFD of station 03 took the stop command: the motor stops."));
    runs.Retry();  // nothing left to retry
    EXPECT_EQ(sent, 4);
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

// The box of a stop not taken says what happened: the VFD answered and did not take it
// (a NAK with any error digit), or the stop did not reach the VFD (no answer, the line
// failed). Either says so once a repeat was taken.
TEST(DriveRuns, TheRefusedStopBoxTellsARefusalFromAStopThatDidNotReachTheDrive)
{
    Settings().LanguageBase = kLanguageEnglish;
    const QString notTaken =
        QStringLiteral("The VFD did not take the stop command: the motor of station 03 may still run.");
    const QString notReached =
        QStringLiteral("The stop command did not reach the VFD: the motor of station 03 may still run.");
    const struct {
        std::uint32_t result;
        const QString& lead;
    } cases[] = {
        {0x80010003u, notTaken},         {0x80010000u, notTaken},        {0x8001000Eu, notTaken},
        {kResultTimeout, notReached},    {kResultNoConnect, notReached}, {kResultSendFailure, notReached},
        {0x800107D5u, notReached},       {0x800107D6u, notReached},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        BoxRecorder boxes;
        DriveRunRegistry runs;
        std::uint32_t answer = c.result;
        const int id = runs.Register(3, [&answer] { return answer; });
        EXPECT_EQ(runs.Stop(id), c.result);
        EXPECT_EQ(runs.RefusalOn(3), c.result);
        EXPECT_EQ(runs.RefusalOn(4), kResultOk);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_TRUE(boxes.boxes[0].message.startsWith(c.lead + QStringLiteral("\nIt is sent again until the VFD takes it.")))
            << boxes.boxes[0].message.toStdString();
        answer = kResultOk;
        runs.Retry();
        EXPECT_EQ(boxes.boxes[0].Follow(), QStringLiteral("The VFD of station 03 took the stop command: the motor stops."));
    }
}

TEST(DriveRuns, ARefusalNoBoxCouldShowIsReportedByTheNextRetry)
{
    Settings().LanguageBase = kLanguageEnglish;
    BoxRecorder boxes;
    boxes.answers = {-1};  // another box was open
    DriveRunRegistry runs;
    const int id = runs.Register(5, [] { return kResultTimeout; });
    (void)runs.Stop(id);
    runs.Retry();
    runs.Retry();
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].message, boxes.boxes[0].message);
}

TEST(DriveRuns, TheRetriesGoOnWhileTheBoxOfARetryIsOpen)
{
    Settings().LanguageBase = kLanguageEnglish;
    DriveRunRegistry runs;
    std::uint32_t answer = kResultTimeout;
    const int id = runs.Register(2, [&answer] { return answer; });
    int shown = 0;
    QString followed;
    SetMessageBoxPresenter([&](const MessageBoxRequest& box) {
        if (++shown == 1) {
            return -1;  // another box was open: a retry reports it
        }
        answer = kResultOk;
        runs.Retry();  // the timer while this box is up
        followed = box.Follow();
        return 1;
    });
    (void)runs.Stop(id);
    runs.Retry();
    ResetMessageBoxes();
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(runs.Recorded(id));
    EXPECT_EQ(followed, QStringLiteral("The VFD of station 02 took the stop command: the motor stops."));
}

// A stop sent again to a station that did not answer goes as one attempt, a few
// seconds apart; the first stop, and one sent again after the drive answered with a
// refusal, go with every attempt of the settings, soon again. The first stop of a run
// whose station timed out its last periodic read goes once, so its box comes after
// one time-out.
TEST(DriveRuns, AStopSentAgainToASilentStationGoesOnceAFewSecondsApart)
{
    Settings().LanguageBase = kLanguageEnglish;
    BoxRecorder boxes;
    ResetLinkSession();
    const int attemptsSet = RetryAttempts();
    ASSERT_GT(attemptsSet, 1);
    DriveRunRegistry runs;
    std::uint32_t answer = kResultTimeout;
    std::vector<int> attempts;
    const int id = runs.Register(3, [&] {
        attempts.push_back(RetryAttempts());
        return answer;
    });
    EXPECT_EQ(runs.Stop(id), kResultTimeout);
    EXPECT_EQ(runs.RetryInterval(), DriveRunRegistry::kSilentRetryInterval);
    runs.Retry();
    answer = kResultSumMismatch;
    runs.Retry();
    EXPECT_EQ(runs.RetryInterval(), DriveRunRegistry::kRetryInterval);
    runs.Retry();
    EXPECT_EQ(attempts, (std::vector<int>{attemptsSet, 1, 1, attemptsSet}));
    EXPECT_EQ(RetryAttempts(), attemptsSet);
    EXPECT_EQ(boxes.boxes.size(), 1u);

    attempts.clear();
    answer = kResultTimeout;
    const int silent = runs.Register(4, [&] {
        attempts.push_back(RetryAttempts());
        return answer;
    });
    EXPECT_EQ(runs.PeriodicRead(4, [] { return kResultTimeout; }), kResultTimeout);
    EXPECT_EQ(runs.Stop(silent), kResultTimeout);
    EXPECT_EQ(attempts, (std::vector<int>{1}));
    EXPECT_EQ(boxes.boxes.size(), 2u);
}

// A stop asked again (a key, OFFLINE, the end) while the stop of a station that did not
// answer is outstanding is not sent: the retry timer carries it, and the refusal on
// record is the answer, with no second box (StopAll sends it only when asked to). A
// stop the drive refused with an answer is sent again at once.
TEST(DriveRuns, AStopAskedAgainWhileASilentStationsStopIsOutstandingIsCarriedByTheRetries)
{
    int argc = 1;
    char name[] = "drive_runs";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    Settings().LanguageBase = kLanguageEnglish;
    BoxRecorder boxes;
    DriveRunRegistry runs;
    std::uint32_t answer = kResultTimeout;
    int sent = 0;
    const int id = runs.Register(3, [&] {
        ++sent;
        return answer;
    });
    EXPECT_EQ(runs.Stop(id), kResultTimeout);
    ASSERT_EQ(sent, 1);
    ASSERT_TRUE(runs.RetryActive());

    EXPECT_EQ(runs.Stop(id), kResultTimeout);
    const auto failures = runs.StopAll(DriveRunRegistry::TimedOut::Carried);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Station, 3);
    EXPECT_EQ(failures[0].Result, kResultTimeout);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(boxes.boxes.size(), 1u);

    runs.Retry();
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(runs.StopAll().size(), 1u);  // sent now too
    EXPECT_EQ(sent, 3);

    answer = kResultSumMismatch;
    runs.Retry();
    EXPECT_EQ(sent, 4);
    EXPECT_EQ(runs.Stop(id), kResultSumMismatch);
    EXPECT_EQ(runs.StopAll(DriveRunRegistry::TimedOut::Carried).size(), 1u);
    EXPECT_EQ(sent, 6);

    answer = kResultOk;
    EXPECT_EQ(runs.Stop(id), kResultOk);
    EXPECT_EQ(sent, 7);
    EXPECT_FALSE(runs.RetryActive());
    EXPECT_TRUE(runs.StopAll().empty());
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

// A periodic read of a run's station goes as one attempt; after one that timed out the
// next waits a few seconds, and while the stop of a run that did not answer is
// outstanding they wait. Its answer, an answered stop or the run's end let the reads
// go again; a station without a run is read as always.
TEST(DriveRuns, ThePeriodicReadsOfARunsStationGoOnceAndWaitWhileItIsSilent)
{
    BoxRecorder boxes;
    ResetLinkSession();
    const int attemptsSet = RetryAttempts();
    DriveRunRegistry runs;
    std::uint32_t now = 0xFFFFF000u;  // the tick count wraps meanwhile
    runs.SetClock([&now] { return now; });
    std::uint32_t stopAnswer = kResultTimeout;
    const int id = runs.Register(3, [&] { return stopAnswer; });
    std::uint32_t readAnswer = kResultTimeout;
    std::vector<int> attempts;
    const auto read = [&](int station) {
        return runs.PeriodicRead(station, [&] {
            attempts.push_back(RetryAttempts());
            return readAnswer;
        });
    };
    EXPECT_EQ(read(4), kResultTimeout);  // no run there
    EXPECT_EQ(read(4), kResultTimeout);
    EXPECT_FALSE(runs.Silent(4));
    EXPECT_EQ(read(3), kResultTimeout);
    EXPECT_TRUE(runs.Silent(3));
    EXPECT_TRUE(runs.ReadsWait(3));
    now += DriveRunRegistry::kSilentRetryInterval - 1;
    EXPECT_EQ(read(3), std::nullopt);
    now += 1;
    EXPECT_FALSE(runs.ReadsWait(3));
    EXPECT_EQ(read(3), kResultTimeout);
    now += DriveRunRegistry::kSilentRetryInterval;
    readAnswer = kResultOk;
    EXPECT_EQ(read(3), kResultOk);
    EXPECT_FALSE(runs.Silent(3));
    EXPECT_EQ(read(3), kResultOk);
    EXPECT_EQ(attempts, (std::vector<int>{attemptsSet, attemptsSet, 1, 1, 1, 1}));

    // A stop refused while the station answers its reads: they go on.
    (void)runs.Stop(id);
    EXPECT_FALSE(runs.ReadsWait(3));
    readAnswer = kResultTimeout;
    EXPECT_EQ(read(3), kResultTimeout);
    EXPECT_TRUE(runs.ReadsWait(3));
    attempts.clear();
    EXPECT_EQ(read(3), std::nullopt);
    EXPECT_TRUE(attempts.empty());
    // The drive answers the stop with a refusal: the reads go again.
    stopAnswer = kResultSumMismatch;
    runs.Retry();
    EXPECT_FALSE(runs.Silent(3));
    EXPECT_EQ(read(3), kResultTimeout);
    EXPECT_TRUE(runs.ReadsWait(3));
    stopAnswer = kResultOk;
    runs.Retry();
    EXPECT_FALSE(runs.ReadsWait(3));
    EXPECT_FALSE(runs.Silent(3));
    attempts.clear();
    EXPECT_EQ(read(3), kResultTimeout);
    EXPECT_EQ(attempts, (std::vector<int>{attemptsSet}));
}

TEST(DriveRuns, AListenerRemovedIsToldNothingMore)
{
    DriveRunRegistry runs;
    int told = 0;
    const int listener = runs.Listen([&] { ++told; });
    const int id = runs.Register(1, [] { return kResultOk; });
    runs.Unlisten(listener);
    runs.Clear(id);
    EXPECT_EQ(told, 1);
}

}  // namespace
