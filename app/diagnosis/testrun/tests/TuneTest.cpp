// The tuning rules (readiness, the report of what is missing, the motor data shown)
// and the progress box over status sequences, with every stop checked.
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/diagnosis/testrun/TuneProgress.h"
#include "app/diagnosis/testrun/TuneRules.h"
#include "app/diagnosis/testrun/testsupport/RecordingTestRunLink.h"
#include "app/link/DriveRuns.h"
#include "app/link/ResultCodes.h"
#include "app/link/testsupport/RunsClock.h"
#include "modelfile/SeriesCodes.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// A set of values that passes on the series tested for readiness here, so a case that changes one
// field shows the effect of that field alone.
TuneValues Ready()
{
    TuneValues v;
    v.Pr71 = 3;
    v.Pr80 = 2.2f;
    v.Pr81 = 4;
    v.Pr83 = 200;
    v.Pr84 = 60;
    v.Pr96 = 1;
    v.Pr800 = 0;
    return v;
}

// Readiness and the report are checked separately because they can differ: with Pr.83 = -1 tuning
// still counts as ready, yet the report names Pr.83.
TEST(TuneRules, ReadinessAndReport)
{
    struct Case {
        const char* name;
        int series;
        TuneValues values;
        bool ready;
        const char* report;
    };
    // Takes a fresh copy of Ready() for each row, so a change made for one case can't reach
    // another.
    auto with = [](auto change) {
        TuneValues v = Ready();
        change(v);
        return v;
    };
    // 9999 stands for a parameter that is not set and -1 for one without a value. The report ends
    // each entry with a space, and an unset Pr.80 is reported together with its group as "Pr.9 80
    // 83 84 ", even though the others in Ready() hold values.
    const Case cases[] = {
        {"all set", kSeriesK3, Ready(), true, ""},
        {"series 191 looks at no Pr.81", kSeriesL3, with([](TuneValues& v) { v.Pr81 = 9999; }), true, ""},
        {"Pr.81 unset elsewhere", kSeriesK3, with([](TuneValues& v) { v.Pr81 = 9999; }), false, "Pr.81 "},
        {"series 37 takes Pr.71 = 33 with Pr.800 = 2", kSeriesP3,
         with([](TuneValues& v) { v.Pr71 = 33; v.Pr800 = 2; }), true, ""},
        {"series 165 refuses Pr.71 = 33", kSeriesK3, with([](TuneValues& v) { v.Pr71 = 33; }), false, "Pr.71 "},
        {"series 37 needs Pr.800", kSeriesP3, with([](TuneValues& v) { v.Pr800 = 5; }), false, "Pr.800 "},
        {"Pr.80 unset", kSeriesK3, with([](TuneValues& v) { v.Pr80 = 9999; }), false, "Pr.9 80 83 84 "},
        {"Pr.96 = 0", kSeriesK3, with([](TuneValues& v) { v.Pr96 = 0; }), false, "Pr.96 "},
        {"Pr.96 = 101", kSeriesK3, with([](TuneValues& v) { v.Pr96 = 101; }), true, ""},
        {"Pr.83 without a value", kSeriesK3, with([](TuneValues& v) { v.Pr83 = -1; }), true, "Pr.83 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsTuningReady(c.values, c.series), c.ready);
        EXPECT_EQ(ReportMissingTuningParams(c.values, c.series), QString::fromLatin1(c.report));
    }
}

// Where the first test asks only whether a value is missing, this one checks the refusals
// themselves: which parameters, in which order, with which accepted values, and the sentence made
// of them in both languages.
TEST(TuneRules, ARefusedValueIsNamedWithWhatTuningTakesInstead)
{
    BuildConstantTables();
    // The order counts, since the vectors are compared element by element and the sentence lists
    // the values in the same order; 33 therefore comes last for series 37.
    const std::vector<float> motors = {3, 13, 23, 103, 113, 123};
    const std::vector<float> motorsP3 = {3, 13, 23, 103, 113, 123, 33};
    const struct {
        const char* name;
        int series;
        TuneValues values;
        std::vector<int> params;
        std::vector<float> accepted;  // of the first refusal
        const char* english;
        // A null text means that the case is not checked in that language, while an empty string
        // demands an empty explanation.
        const char* japanese;
    } cases[] = {
        {"Pr.800 = 10 on VQ-P340", kSeriesP3, [] { TuneValues v = Ready(); v.Pr800 = 10; return v; }(), {800},
         {0, 1, 2}, "Pr.800 = 10: auto tuning on VQ-P340-3.7K takes only 0, 1, 2.",
         "Pr.800 = 10: VQ-P340-3.7Kのオートチューニングでは0, 1, 2のいずれかに設定してください。"},
        {"Pr.71 = 0", kSeriesP3, [] { TuneValues v = Ready(); v.Pr71 = 0; return v; }(), {71}, motorsP3,
         "Pr.71 = 0: auto tuning on VQ-P340-3.7K takes only 3, 13, 23, 103, 113, 123, 33.",
         "Pr.71 = 0: VQ-P340-3.7Kのオートチューニングでは3, 13, 23, 103, 113, 123, 33のいずれかに設定してください。"},
        {"Pr.71 = 33 off series 37", kSeriesK3, [] { TuneValues v = Ready(); v.Pr71 = 33; return v; }(), {71}, motors,
         "Pr.71 = 33: auto tuning on VQ-P340-3.7K takes only 3, 13, 23, 103, 113, 123.", nullptr},
        {"Pr.80 = 9999 and Pr.96 = 0", kSeriesK3,
         [] { TuneValues v = Ready(); v.Pr80 = 9999; v.Pr96 = 0; return v; }(), {96, 80}, {1, 101},
         "Pr.96 = 0: auto tuning on VQ-P340-3.7K takes only 1, 101.\nPr.80 = 9999: auto tuning needs the motor's value here.",
         nullptr},
        {"Pr.81 without a value", kSeriesK3, [] { TuneValues v = Ready(); v.Pr81 = -1; return v; }(), {81}, {},
         "Pr.81 holds no value: read it from the VFD or write an updated value.",
         "Pr.81に値がありません: インバータから読み出すか、変更値を書き込んでください。"},
        {"series 191 looks at no Pr.81 or Pr.800", kSeriesL3,
         [] { TuneValues v = Ready(); v.Pr81 = 9999; v.Pr800 = 10; return v; }(), {}, {}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Refusals don't come in the order of parameter numbers: with Pr.80 = 9999 and Pr.96 = 0
        // the expected order is 96, then 80, and the explanation has one line for each in that
        // order.
        const std::vector<TuneRefusal> refusals = TuningRefusals(c.values, c.series);
        std::vector<int> params;
        for (const TuneRefusal& r : refusals) {
            params.push_back(r.Param);
        }
        EXPECT_EQ(params, c.params);
        // Ties the two rules together: for these cases a set of values is ready exactly when
        // nothing is refused.
        EXPECT_EQ(IsTuningReady(c.values, c.series), refusals.empty());
        // The last case expects no refusal at all, so there may be no first element to look at.
        if (!refusals.empty()) {
            EXPECT_EQ(refusals[0].Accepted, c.accepted);
        }
        for (const int language : {kLanguageEnglish, kLanguageJapanese}) {
            const char* expected = language == kLanguageEnglish ? c.english : c.japanese;
            if (expected == nullptr) {
                continue;
            }
            // ExplainTuningRefusals() takes no language argument; it follows this program-wide
            // setting, which is put back to English after each case so that later tests don't
            // inherit Japanese.
            Settings().LanguageBase = language;
            EXPECT_EQ(ExplainTuningRefusals(refusals, QStringLiteral("VQ-P340-3.7K")), QString::fromUtf8(expected));
        }
        Settings().LanguageBase = kLanguageEnglish;
    }
}

TEST(TuneRules, ListsDisplayAndSeries)
{
    EXPECT_EQ(TuningParams(kSeriesL3), (std::vector<int>{9, 71, 80, 83, 84, 96}));
    EXPECT_EQ(TuningParams(kSeriesP3), (std::vector<int>{9, 71, 80, 81, 83, 84, 96, 800}));
    EXPECT_EQ(TuningParams(kSeriesK3).size(), 7u);
    // One set of values is shown for two series. Series L3 takes the capacity from Pr.80 (2.2) and
    // shows Pr.96 = 101, with the motor rotating; N3 takes it from Pr.98 (3.7), shows no Pr.96 and
    // never rotates. The missing Pr.81 appears as "--".
    TuneValues v = Ready();
    v.Pr81 = -1;
    v.Pr96 = 101;
    v.Pr98 = 3.7f;
    TuneDisplay shown = DisplayFor(v, kSeriesL3);
    EXPECT_EQ(shown.Capacity, QStringLiteral("2.2"));
    EXPECT_EQ(shown.Poles, QStringLiteral("--"));
    EXPECT_EQ(shown.Pr96, QStringLiteral("101"));
    EXPECT_TRUE(shown.Rotates);
    shown = DisplayFor(v, kSeriesN3);
    EXPECT_EQ(shown.Capacity, QStringLiteral("3.7"));
    EXPECT_EQ(shown.Pr96, QStringLiteral("--"));
    EXPECT_FALSE(shown.Rotates);
    for (int series : {kSeriesR3, kSeriesN3, kSeriesM3J, kSeriesM3, kSeriesM4}) {
        EXPECT_TRUE(TuningUnsupported(series)) << series;
    }
    for (int series : {kSeriesL3, kSeriesP3, kSeriesK3}) {
        EXPECT_FALSE(TuningUnsupported(series)) << series;
    }
}

// Runs a TuneProgress on station 0 without its timer: a test queues drive statuses and calls
// Tick() itself, so each step can be checked on its own. The link is shared with the run
// registered by RunStop::Start(), through which the stop commands reach the recorded calls.
class Progress : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings().LanguageBase = kLanguageEnglish;
        BuildConstantTables();
        link = std::make_shared<RecordingTestRunLink>();
        progress = std::make_unique<TuneProgress>(link, 0, RunStop::Start(link, 0));
    }
    void TearDown() override
    {
        // A test may end with its stop still failing. DriveRuns() outlives the fixture, so the
        // stop is made to succeed first and the remaining runs are then ended, or they would carry
        // over into the next test.
        link->stopResult = 0;
        (void)DriveRuns().StopAll();
    }
    // Appends to the queue and does not replace it; what an earlier call left there is answered
    // first, and the last status repeats.
    void Statuses(std::initializer_list<std::int16_t> statuses)
    {
        for (std::int16_t s : statuses) {
            link->tuneStatuses.push_back({0u, s});
        }
    }
    using S = TuneProgress::Stage;
    // Declared first and so destroyed last: boxes raised while the progress object or the link
    // goes away are still caught here.
    BoxRecorder boxes;
    std::shared_ptr<RecordingTestRunLink> link;
    std::unique_ptr<TuneProgress> progress;
};

TEST_F(Progress, StagesTurnGreenAndAFinishedTuningWaitsForFin)
{
    // One status is used up per Tick(): 1 turns the first stage green, 2 the second, and 3 the
    // third, which also finishes the tuning.
    Statuses({1, 2, 3});
    progress->Tick();
    EXPECT_EQ(progress->Stages(), (std::array<S, 3>{S::Green, S::Hidden, S::Hidden}));
    progress->Tick();
    EXPECT_EQ(progress->Stages(), (std::array<S, 3>{S::Green, S::Green, S::Hidden}));
    EXPECT_EQ(progress->LabelText(), 4111);
    progress->Tick();
    EXPECT_EQ(progress->Stages(), (std::array<S, 3>{S::Green, S::Green, S::Green}));
    EXPECT_TRUE(progress->Finished());
    EXPECT_FALSE(progress->Animating());
    EXPECT_FALSE(progress->Closing());
    EXPECT_EQ(progress->Pr96Text(), QStringLiteral("3"));
    // Reaching the end sends no stop by itself; the box stays open until the user presses the
    // button, and only then does the stop go out.
    EXPECT_EQ(link->Count(QStringLiteral("run 0 0x41")), 0);
    progress->Button();
    progress->Close();
    EXPECT_EQ(link->Count(QStringLiteral("run 0 0x41")), 2);  // the button and the close
    EXPECT_TRUE(DriveRuns().Empty());
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Progress, AnErrorAfterStageTwoTurnsItRedStopsAndReports)
{
    // The error arrives after status 2, so the second stage, the last one reached, turns red and
    // the third stays hidden.
    Statuses({1, 2, 92});
    progress->Tick();
    progress->Tick();
    progress->Tick();
    EXPECT_EQ(progress->Stages(), (std::array<S, 3>{S::Green, S::Red, S::Hidden}));
    EXPECT_TRUE(progress->Closing());
    // The stop goes out with the error itself, without the button being pressed.
    EXPECT_EQ(link->Count(QStringLiteral("run 0 0x41")), 1);
    progress->ShowEndMessage();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Tuning Error"));
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(QStringLiteral("92:The converter output voltage")));
}

TEST_F(Progress, InterruptedAndStopAtAnyTime)
{
    Statuses({8});
    progress->Tick();
    EXPECT_TRUE(progress->Closing());
    progress->ShowEndMessage();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, QStringLiteral("Interrupted"));
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Auto Tuning"));

    auto again = std::make_unique<TuneProgress>(link, 0, RunStop::Start(link, 0));
    // Assigned, not appended: the queue still holds the repeating 8 from the first half, which
    // would interrupt the second tuning at its first Tick().
    link->tuneStatuses = {{0u, 2}};
    again->Tick();
    // Emptied so that the first recorded call must be the stop; anything read before the button
    // sent it would show up here.
    link->calls.clear();
    again->Button();
    EXPECT_EQ(link->calls.first(), QStringLiteral("run 0 0x41"));
    EXPECT_EQ(again->Pr96Text(), QStringLiteral("2"));
    EXPECT_TRUE(again->Closing());
}

// A status read that timed out is shown; the reads go on, the next a few seconds later.
TEST_F(Progress, FailedReadsShowTheErrorAndKeepPolling)
{
    RunsClock clock;
    link->tuneStatuses = {{kResultTimeout, 0}};
    progress->Tick();
    EXPECT_EQ(progress->Pr96Text(), QStringLiteral("TimeOut"));
    EXPECT_FALSE(progress->Closing());
    // The next good status is already waiting, but the Tick() below falls inside the wait after a
    // timeout and must send nothing. Only after the clock has moved past that wait is the 1 read.
    link->tuneStatuses = {{0u, 1}};
    link->calls.clear();
    progress->Tick();
    EXPECT_TRUE(link->calls.empty());
    clock.PastSilentWait();
    progress->Tick();
    EXPECT_EQ(progress->Pr96Text(), QStringLiteral("1"));
}

TEST_F(Progress, AFailedTuningStopIsReportedOnceAndRetried)
{
    // Status 9 ends the tuning, and the stop it triggers fails. Close() then meets the same
    // failure, and still only one box may appear.
    Statuses({9});
    link->stopResult = kResultTimeout;
    progress->Tick();
    progress->Close();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("station 00 may still run")));
    // The run stays registered as long as its stop has not been taken, which is what lets it be
    // retried.
    EXPECT_FALSE(DriveRuns().Empty());
    link->stopResult = 0;
    // qWaitFor() keeps the event loop running, so the retry happens without any call from the
    // test; it has 3000 ms to succeed.
    EXPECT_TRUE(QTest::qWaitFor([] { return DriveRuns().Empty(); }, 3000));
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(Progress, ARefusedStopNeverShowsTheTuningAsFinished)
{
    Statuses({1, 2, 3});
    progress->Tick();
    progress->Tick();
    // Set after two good ticks, so the stop is refused in the middle of a tuning that has reached
    // its second stage.
    link->stopResult = kResultTimeout;
    progress->Button();
    EXPECT_TRUE(progress->StopRefused());
    EXPECT_FALSE(progress->Closing());
    progress->Tick();  // the drive would answer 3 now: the refused stop is what counts
    EXPECT_FALSE(progress->Finished());
    // Still the text of status 2. A status of 3 read while the stop is refused moves the stages
    // and the Pr.96 panel but neither this label nor Finished().
    EXPECT_EQ(progress->LabelText(), 4111);
    EXPECT_TRUE(progress->StopRefused());
    EXPECT_EQ(boxes.boxes.size(), 1u);
    // The panels show the drive still tuning, as it reports, the motor turning.
    EXPECT_EQ(progress->Pr96Text(), QStringLiteral("3"));
    EXPECT_EQ(progress->Stages(), (std::array<S, 3>{S::Green, S::Green, S::Green}));
    EXPECT_TRUE(progress->Animating());

    link->stopResult = 0;
    link->tuneStatuses = {{0u, 8}};
    EXPECT_TRUE(QTest::qWaitFor([] { return DriveRuns().Empty(); }, 3000));
    // Cleared by the successful retry itself, before the next Tick() has read any status.
    EXPECT_FALSE(progress->StopRefused());
    progress->Tick();
    EXPECT_TRUE(progress->Closing());
    EXPECT_FALSE(progress->Finished());
    // Once the stop was taken: the status the drive reports then.
    EXPECT_EQ(progress->Pr96Text(), QStringLiteral("8"));
    EXPECT_FALSE(progress->Animating());
    // The drive reports 8 after the stop, yet no end status is kept, so this end is not treated as
    // one the drive brought about.
    EXPECT_EQ(progress->EndStatus(), 0);
}

// While its stop is refused the box says whether the VFD did not take it (it answered
// with a NAK) or the stop did not reach the VFD, as the refusal's own box does.
TEST_F(Progress, TheRefusedStopTextTellsARefusalFromAStopThatDidNotReachTheDrive)
{
    const struct {
        std::uint32_t result;
        const char* lead;
    } cases[] = {
        {kResultTimeout, "The stop command did not reach the VFD: the motor of station 00 may still run."},
        {0x80010004u, "The VFD did not take the stop command: the motor of station 00 may still run."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lead);
        // Boxes from the previous case would otherwise be counted again by the size check below.
        boxes.boxes.clear();
        // Must come before the new run starts: the failing result set for the previous case would
        // still be in force.
        link->stopResult = 0;
        Statuses({1});
        progress = std::make_unique<TuneProgress>(link, 0, RunStop::Start(link, 0));
        progress->Tick();
        link->stopResult = c.result;
        progress->Button();
        ASSERT_TRUE(progress->StopRefused());
        EXPECT_TRUE(progress->RefusalText().startsWith(QString::fromLatin1(c.lead)))
            << progress->RefusalText().toStdString();
        ASSERT_EQ(boxes.boxes.size(), 1u);
        // The box may say more than the panel, but it has to begin with the same sentence.
        EXPECT_TRUE(boxes.boxes[0].message.startsWith(progress->RefusalText())) << boxes.boxes[0].message.toStdString();
        link->stopResult = 0;
        // The refused run is still registered at this point. It is ended with the link accepting
        // stops again, so that the next case starts with no run left over.
        EXPECT_TRUE(DriveRuns().StopAll().empty());
    }
}

}  // namespace
