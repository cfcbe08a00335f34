/*
 * Drives a complete analyzer run tick by tick against a fake drive and a fake math library, and
 * checks the order of the requests, the result and how each kind of failure ends. A test usually
 * sets the fake's answers, calls Tick until it returns false, and then compares the drive's log,
 * the boxes and the registry of running drives. Time is a number the tests advance by hand, so
 * waits and time-outs take no real time. The last test opens the shipped math library.
 */
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/CommLine.h"
#include "app/link/LinkSession.h"
#include "app/link/ResultCodes.h"
#include "app/analyzer/AnalyzerRun.h"
#include "app/analyzer/PlantfitMath.h"
#include "app/analyzer/testsupport/AnalyzerFakes.h"
#include "platform/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Log = std::vector<std::string>;

constexpr int kStation = 3;
const QString kStopRefused =
    QStringLiteral("The stop command did not reach the VFD: the motor of station 03 may still run.");

// Holds the fakes and the records a run works on. A test changes the fakes first and then calls
// RunToEnd, or takes the run from NewRun and ticks it itself.
class AnalyzerRunTest : public ::testing::Test {
protected:
    // The periodic reads start afresh, their waits measured by the registry's clock.
    AnalyzerRunTest()
    {
        ResetLinkSession();
        runs.SetClock([this] { return now; });
    }
    // The link session is shared by the process, so its state is cleared after each test as well
    // as before.
    ~AnalyzerRunTest() override { ResetLinkSession(); }

    // Replaces the run held so far, so a reference from an earlier call is no longer valid
    // afterwards. Station 3, mode 0 and stroke 10 are fixed, and the expected logs rely on them.
    AnalyzerRun& NewRun(int torque = 50)
    {
        run_ = std::make_unique<AnalyzerRun>(drive, math, cond, runs, AnalyzerRun::Inputs{kStation, 0, torque, 10});
        return *run_;
    }
    // Ticks until the run ends, calling `each` before every tick with its number.
    AnalyzerRun& RunToEnd(const std::function<void(int)>& each = {})
    {
        // Goes on with the run a test has already made, even one that has ended, so a second run
        // in the same test needs NewRun first.
        AnalyzerRun& run = run_ ? *run_ : NewRun();
        // A bound that turns a run that never ends into a failed test instead of a hang.
        for (int tick = 0; tick < 10000; ++tick) {
            if (each) {
                each(tick);
            }
            if (!run.Tick()) {
                return run;
            }
        }
        ADD_FAILURE() << "the run did not end";
        return run;
    }
    // Gives the last `count` entries, or the whole log when it is shorter, so a short log fails
    // the comparison rather than reading before its start.
    static Log Tail(const Log& log, std::size_t count)
    {
        return Log(log.end() - static_cast<std::ptrdiff_t>(std::min(count, log.size())), log.end());
    }

    FakeAnalyzerDrive drive;
    FakeAnalyzerMath math;
    AnalyzerCondRecord cond;
    DriveRunRegistry runs;
    std::uint32_t now = 1000;
    BoxRecorder boxes;
    // Declared last and therefore destroyed first, while the drive, math, record and registry it
    // was given still exist.
    std::unique_ptr<AnalyzerRun> run_;
};

TEST(AnalyzerStepSettingsTest, StepTorquesFollowTheInput)
{
    // The steps take 100, 60 and 40 percent of the setting, rounded to the nearest whole number.
    // For 7 that is 7, 4.2 and 2.8, giving 7, 4 and 3; for 1 the last step comes down to 0.
    const struct {
        int torque;
        std::array<int, 3> expected;
    } cases[] = {{1, {1, 1, 0}}, {100, {100, 60, 40}}, {50, {50, 30, 20}}, {7, {7, 4, 3}}};
    for (const auto& c : cases) {
        const auto steps = AnalyzerStepSettings(c.torque);
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(steps[s].Torque, c.expected[s]) << c.torque << " step " << s + 1;
            EXPECT_EQ(steps[s].Filter, (std::array{1, 3, 10})[s]);
            EXPECT_EQ(steps[s].Cycle, s);
        }
    }
}

TEST_F(AnalyzerRunTest, ARunSendsTheStepsInOrderAndBuildsTheResult)
{
    const AnalyzerRun& run = RunToEnd();
    const Log step1{"Filter 1", "Torque 50", "Start 1 0", "Status", "Status", "Status", "Rating"};
    Log expected{"Axis 0", "Stroke 10"};
    expected.insert(expected.end(), step1.begin(), step1.end());
    // No stop is sent between the steps: the next filter time follows the rating directly, and
    // only the last step ends with a "Start 0".
    for (const Log& more : {Log{"Filter 3", "Torque 30", "Start 1 1", "Status", "Status", "Status", "Rating"},
                            Log{"Filter 10", "Torque 20", "Start 1 2", "Status", "Status", "Status", "Rating"},
                            Log{"Start 0 2"}}) {
        expected.insert(expected.end(), more.begin(), more.end());
    }
    EXPECT_EQ(drive.log, expected);
    // Sample reads are counted here and not listed in the expected log, which would otherwise grow
    // by 768 entries.
    EXPECT_EQ(drive.dataReads, 3 * 256);
    EXPECT_EQ(math.log, (Log{"mch_anlz1 25 300 10 0.300000 0.150000", "mch_anlz2", "mch_anlz3 3", "dbode_cmp 300"}));

    // Torque in % of rating over 2000, speed from 0.1 r/min to rad/s.
    ASSERT_EQ(math.firstInputs.size(), 6u);
    // A raw torque of 10 at a rating of 2.0 gives 0.01. A raw speed of -10 stands for -1 r/min,
    // which is about -0.1047 rad/s.
    EXPECT_DOUBLE_EQ(math.firstInputs[2], 10 * 2.0 / 2000.0);
    EXPECT_DOUBLE_EQ(math.firstInputs[5], -10 * 2.0 * 3.14159265358979 / 600.0);
    EXPECT_EQ(math.firstInputs[1], 256.0);

    ASSERT_TRUE(run.Result());
    const AnalyzerResultTable& result = *run.Result();
    // Row 0 carries the two marker frequencies; the 300 points from 0.1 to 200 Hz follow.
    ASSERT_EQ(result.size(), 301u);
    EXPECT_NEAR(result[0][1], 35.0, 1e-9);
    EXPECT_NEAR(result[0][2], 21.0, 1e-9);
    EXPECT_NEAR(result[1][0], 0.1, 1e-9);
    EXPECT_NEAR(result[300][0], 200.0, 1e-9);
    EXPECT_EQ(result[300][1], -299.0);
    EXPECT_EQ(result[300][2], -149.5);

    EXPECT_EQ(cond.Stroke, 10);
    EXPECT_EQ(cond.Step[2].RatingTorque, 2.0);
    EXPECT_EQ(cond.Data[1][255], (AnalyzerSample{510, -255}));
    EXPECT_EQ(run.Progress().Bars[0].Value, 255);
    EXPECT_EQ(run.Progress().Bars[3].Value, 4);
    EXPECT_EQ(run.Progress().Colours[2], StepColour::Reading);
    // The station left the registry when its final stop was taken, so nothing will send that stop
    // again.
    EXPECT_TRUE(runs.Empty());
    EXPECT_TRUE(boxes.boxes.empty());
}

// Each tick of a run sends the drive one request at most besides the samples (which a
// tick reads while they answer at once): the settings, the start, a poll, the rating
// and the last step's stop each have a tick of their own.
TEST_F(AnalyzerRunTest, ATickSendsOneRequestBesidesTheSamples)
{
    std::size_t before = 0;
    std::size_t most = 0;
    const auto requests = [this] {
        return static_cast<std::size_t>(std::count_if(drive.log.begin(), drive.log.end(),
                                                       [](const std::string& c) { return !c.starts_with("Data"); }));
    };
    const AnalyzerRun& run = RunToEnd([&](int) {
        most = std::max(most, requests() - before);
        before = requests();
    });
    // The callback runs before a tick, so what the last tick sent has to be counted after the
    // loop.
    most = std::max(most, requests() - before);
    EXPECT_EQ(most, 1u);
    EXPECT_TRUE(run.Result().has_value());
}

TEST_F(AnalyzerRunTest, CancelInTheFirstOscillationStopsTwiceAndWritesTheTorqueBack)
{
    // Keeps the first step oscillating far longer than the test ticks, so the cancel is sure to
    // fall into it.
    drive.pollsPerStep = 1000;
    const AnalyzerRun& run = RunToEnd([this](int tick) {
        // Ticks 0 to 4 send the axis, stroke, filter, torque and start, and 5 to 7 poll. The
        // cancel therefore takes effect in tick 8, which sends both stops and the torque.
        if (tick == 8) {
            run_->Cancel();
        }
    });
    EXPECT_EQ(Tail(drive.log, 5), (Log{"Status", "Status", "Start 0 0", "Start 0 0", "Torque 50"}));
    EXPECT_FALSE(run.Result());
    EXPECT_TRUE(math.log.empty());
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(runs.Empty());
}

TEST_F(AnalyzerRunTest, ADriveErrorShowsItsTextWithHelpAndStops)
{
    // The first poll already ends the oscillation, with an error number from the drive itself.
    // That is no communication failure, so the communication result stays 0, and one stop is
    // enough.
    drive.pollsPerStep = 0;
    drive.finalState = 0;
    drive.finalError = 7;
    const AnalyzerRun& run = RunToEnd();
    EXPECT_EQ(Tail(drive.log, 4), (Log{"Start 1 0", "Status", "Start 0 0", "Torque 50"}));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, QStringLiteral("Machine Analyzer Error!"));
    EXPECT_EQ(boxes.boxes[0].helpContext, 8400);
    EXPECT_FALSE(run.Result());
    EXPECT_EQ(run.CommResult(), 0u);
}

TEST_F(AnalyzerRunTest, ATimeOutReadingSample100OfStep2StopsAndShowsTheCommError)
{
    drive.fault = [](const std::string& call, int step) {
        return call == "Data 100" && step == 2 ? kResultTimeout : kResultOk;
    };
    const AnalyzerRun& run = RunToEnd();
    // All 256 samples of the first step, then samples 0 to 100 of the second; the one that timed
    // out is not asked again.
    EXPECT_EQ(drive.dataReads, 256 + 101);
    // The torque written back is the operator's 50, not the 30 this step was using.
    EXPECT_EQ(Tail(drive.log, 3), (Log{"Rating", "Start 0 0", "Torque 50"}));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral(" : 3"))) << boxes.boxes[0].message.toStdString();
    EXPECT_EQ(run.CommResult(), kResultTimeout);
    EXPECT_FALSE(run.Result());
    EXPECT_TRUE(math.log.empty());
    EXPECT_TRUE(runs.Empty());
}

TEST_F(AnalyzerRunTest, ARefusedAxisModeSendsNoStartAndNoStop)
{
    // The first request fails before any start was sent, so there is no motion to stop and no
    // torque to restore.
    drive.fault = [](const std::string& call, int) { return call == "Axis 0" ? kResultTimeout : kResultOk; };
    RunToEnd();
    EXPECT_EQ(drive.log, (Log{"Axis 0"}));
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(runs.Empty());
}

TEST_F(AnalyzerRunTest, AFailedStopAndWriteBackAreReportedAndTheStopStaysRecorded)
{
    drive.pollsPerStep = 1000;
    const AnalyzerRun& run = RunToEnd([this](int tick) {
        if (tick == 7) {
            run_->Cancel();
            // Set only now, because the same fault from the beginning would also refuse the torque
            // request that belongs to the first step.
            drive.fault = [](const std::string& call, int) {
                return call.starts_with("Start 0") || call.starts_with("Torque") ? kResultTimeout : kResultOk;
            };
        }
    });
    EXPECT_FALSE(run.Result());
    // One box: the refused stop, which the registry sends again until it is taken.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(kStopRefused)) << boxes.boxes[0].message.toStdString();
    // The entry must outlive the failed run, since the registry is what sends the stop again.
    EXPECT_EQ(runs.Stations(), std::vector<int>{kStation});
    EXPECT_TRUE(run.StopRefused());

    // Going offline sends the stop with the torque again.
    drive.fault = nullptr;
    EXPECT_TRUE(runs.StopAll().empty());
    EXPECT_EQ(Tail(drive.log, 2), (Log{"Start 0 0", "Torque 50"}));
    EXPECT_TRUE(runs.Empty());
}

TEST_F(AnalyzerRunTest, ADriveFallingSilentGivesOneBoxTheRefusedStop)
{
    // The status request times out, and so do the stop and the torque after it: the
    // communication error is told in the refused stop's box, not in one of its own. The
    // stops to the station that did not answer go as one attempt each.
    ASSERT_GT(RetryAttempts(), 1);
    drive.pollsPerStep = 1000;
    std::vector<int> stopAttempts;
    const AnalyzerRun& run = RunToEnd([this, &stopAttempts](int tick) {
        // Lets each wait run out before the next tick, so every tick after the drive falls silent
        // may ask again.
        now += DriveRunRegistry::kSilentRetryInterval;
        if (tick == 7) {
            drive.fault = [&stopAttempts](const std::string& call, int) {
                if (call.starts_with("Start 0")) {
                    stopAttempts.push_back(RetryAttempts());
                }
                return kResultTimeout;
            };
        }
    });
    EXPECT_EQ(stopAttempts, (std::vector<int>{1, 1}));
    EXPECT_FALSE(run.Result());
    EXPECT_EQ(run.CommResult(), kResultTimeout);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Communication Error"));
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(kStopRefused)) << boxes.boxes[0].message.toStdString();
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("Node : 3"))) << boxes.boxes[0].message.toStdString();
    EXPECT_TRUE(runs.RefusedOn(kStation));

    // The registry's retry is taken once the drive answers: the box says so.
    drive.fault = nullptr;
    runs.Retry();
    EXPECT_TRUE(runs.Empty());
    EXPECT_EQ(Tail(drive.log, 2), (Log{"Start 0 0", "Torque 50"}));
    // The box already on screen is told about the outcome; no second one is opened.
    EXPECT_EQ(boxes.boxes[0].Follow(), QStringLiteral("The VFD of station 03 took the stop command: the motor stops."));
}

TEST_F(AnalyzerRunTest, AStatusThatTimesOutIsAskedOnceAfterEachWaitAndEndsTheMeasurementAfterARequestsAttempts)
{
    // The status goes unanswered, the stop is taken: the time-out box once as many
    // attempts in a row missed as a request makes, each asked once its wait is over.
    drive.pollsPerStep = 1000;
    AnalyzerRun& run = NewRun();
    // The axis, the stroke, the filter time, the torque, the start and two polls.
    for (int tick = 0; tick < 7; ++tick) {
        ASSERT_TRUE(run.Tick());
    }
    // Read outside a request, this is the normal count. Inside the fault function the same call
    // shows what the run allows for that one request, which must be 1.
    const int requestAttempts = RetryAttempts();
    ASSERT_GT(requestAttempts, 1);
    std::vector<int> statusAttempts;
    drive.fault = [&statusAttempts](const std::string& call, int) {
        if (call != "Status") {
            return kResultOk;
        }
        statusAttempts.push_back(RetryAttempts());
        return kResultTimeout;
    };
    // With a count of 3, for example, this loop covers two misses and the tick after it makes the
    // third and last attempt.
    for (int missed = 1; missed < requestAttempts; ++missed) {
        ASSERT_TRUE(run.Tick());
        EXPECT_EQ(statusAttempts.size(), static_cast<std::size_t>(missed));
        // The clock stands still here, so these ticks fall inside the wait: they must send nothing
        // and still keep the run going.
        for (int within = 0; within < 3; ++within) {
            EXPECT_GE(run.NextTickDelay(), 500);
            ASSERT_TRUE(run.Tick());
        }
        EXPECT_EQ(statusAttempts.size(), static_cast<std::size_t>(missed)) << "asked within its wait";
        EXPECT_TRUE(boxes.boxes.empty());
        now += DriveRunRegistry::kSilentRetryInterval;
    }
    // The last attempt's tick sends nothing more; the next one stops the drive.
    ASSERT_TRUE(run.Tick());
    EXPECT_EQ(statusAttempts, std::vector<int>(static_cast<std::size_t>(requestAttempts), 1));
    EXPECT_EQ(drive.log.back(), "Status");
    EXPECT_EQ(run.NextTickDelay(), 0);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_FALSE(run.Tick());
    EXPECT_EQ(Tail(drive.log, 4), (Log{"Status", "Start 0 0", "Start 0 0", "Torque 50"}));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Communication Error"));
    EXPECT_EQ(run.CommResult(), kResultTimeout);
    EXPECT_FALSE(run.Result());
    EXPECT_TRUE(runs.Empty());
}

// A drive that answers each sample 0.9 s late is read one sample a tick, each sample
// asked once, and every sample is read.
TEST_F(AnalyzerRunTest, ALateDriveIsReadOneSampleATickEachAskedOnce)
{
    AnalyzerRun& run = NewRun();
    // The run times its sample reading with a clock of its own, separate from the registry's. Both
    // follow `now` here, so the late answers below count against the tick.
    run.SetClock([this] { return now; });
    int readsThisTick = 0;
    int mostInATick = 0;
    std::vector<int> attempts;
    drive.fault = [&](const std::string& call, int) {
        if (call.starts_with("Data")) {
            // Each answer uses up 0.9 s, after which the tick must not begin another read.
            now += 900;
            ++readsThisTick;
            attempts.push_back(RetryAttempts());
        }
        return kResultOk;
    };
    RunToEnd([&](int) {
        mostInATick = std::max(mostInATick, readsThisTick);
        readsThisTick = 0;
    });
    EXPECT_EQ(mostInATick, 1);
    EXPECT_EQ(attempts, std::vector<int>(static_cast<std::size_t>(kAnalyzerSteps * kAnalyzerSamples), 1));
    EXPECT_TRUE(run.Result().has_value());
}

TEST_F(AnalyzerRunTest, CancelWhileTheStationWaitsStopsOnceWithoutATimeOutBox)
{
    drive.pollsPerStep = 1000;
    AnalyzerRun& run = NewRun();
    // The axis, the stroke, the filter time, the torque, the start and two polls.
    for (int tick = 0; tick < 7; ++tick) {
        ASSERT_TRUE(run.Tick());
    }
    std::vector<int> stopAttempts;
    drive.fault = [&stopAttempts](const std::string& call, int) {
        if (call.starts_with("Start 0")) {
            stopAttempts.push_back(RetryAttempts());
        }
        return call == "Status" ? kResultTimeout : kResultOk;
    };
    // This poll goes unanswered and leaves the run waiting for its next attempt, which is when the
    // cancel arrives.
    ASSERT_TRUE(run.Tick());
    run.Cancel();
    EXPECT_FALSE(run.Tick());
    EXPECT_EQ(Tail(drive.log, 4), (Log{"Status", "Start 0 0", "Start 0 0", "Torque 50"}));
    EXPECT_EQ(stopAttempts.front(), 1) << "the stop to the station whose attempt missed goes once";
    EXPECT_TRUE(boxes.boxes.empty());
    // The missed poll is not carried over as a communication error, because the operator ended the
    // run before the attempts were used up.
    EXPECT_EQ(run.CommResult(), 0u);
    EXPECT_TRUE(runs.Empty());
}

TEST_F(AnalyzerRunTest, AFailedStopAfterTheLastStepIsReportedButTheResultStands)
{
    // Matches only the stop after the third step, at which point all samples have been read.
    drive.fault = [](const std::string& call, int) { return call == "Start 0 2" ? kResultTimeout : kResultOk; };
    const AnalyzerRun& run = RunToEnd();
    EXPECT_TRUE(run.Result());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(kStopRefused)) << boxes.boxes[0].message.toStdString();
    EXPECT_EQ(runs.Stations(), std::vector<int>{kStation});
    EXPECT_TRUE(runs.RefusedOn(kStation));
}

TEST_F(AnalyzerRunTest, AFailedIdentificationLeavesTheFrequenciesAtZero)
{
    // After a failed first call the other two identification calls are skipped, but the frequency
    // response is still computed. The result thus keeps its 300 points under a marker row of
    // zeros.
    math.anlz1Result = 1;
    const AnalyzerRun& run = RunToEnd();
    EXPECT_EQ(math.log, (Log{"mch_anlz1 25 300 10 0.300000 0.150000", "dbode_cmp 300"}));
    ASSERT_TRUE(run.Result());
    EXPECT_EQ(run.Result()->size(), 301u);
    EXPECT_EQ((*run.Result())[0], (AnalyzerResultRow{0.0, 0.0, 0.0}));
    EXPECT_EQ((*run.Result())[300][1], -299.0);
}

TEST_F(AnalyzerRunTest, AFailedResponseOrACancelInTheAnalysisFailsTheRun)
{
    math.bodeResult = 1;
    EXPECT_FALSE(RunToEnd().Result());

    math = FakeAnalyzerMath{};
    // The run above has ended and would be used again, so the second half needs a fresh one.
    NewRun();
    const AnalyzerRun& run = RunToEnd([this](int) {
        // One logged call means the identification has begun. The cancel does not cut the
        // calculation short, as the response is still computed, but its result is withheld. The
        // drive was stopped before the analysis, so no further stop follows.
        if (math.log.size() == 1) {
            run_->Cancel();
        }
    });
    EXPECT_FALSE(run.Result());
    EXPECT_EQ(math.log.back(), "dbode_cmp 300");
    EXPECT_EQ(drive.log.back(), "Start 0 2");
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(AnalyzerRunTest, StatusRequestsAreAsFarApartAsTheDriveTakesToAnswerOne)
{
    std::uint32_t now = 0;
    drive.fault = [&now](const std::string& call, int) -> std::uint32_t {
        // Only a status request takes time, 12 ms each, so the delay expected after it can come
        // from nothing else.
        now += call == "Status" ? 12 : 0;
        return 0;
    };
    AnalyzerRun& run = NewRun();
    run.SetClock([&now] { return now; });
    int spaced = 0;
    RunToEnd([&](int) {
        // The answer that ends a step's oscillation has the rating read at once.
        const auto& colours = run.Progress().Colours;
        // A poll counts only while a step is still shown as oscillating; the poll that ends a step
        // must be followed without delay.
        const bool polled = !drive.log.empty() && drive.log.back() == "Status" &&
                            std::find(colours.begin(), colours.end(), StepColour::Oscillating) != colours.end();
        EXPECT_EQ(run.NextTickDelay(), polled ? 12 : 0) << "after " << (drive.log.empty() ? "" : drive.log.back());
        spaced += polled ? 1 : 0;
    });
    EXPECT_EQ(spaced, 3 * drive.pollsPerStep) << "the oscillating answers of the three steps";
    EXPECT_TRUE(run.Result().has_value());
}

TEST_F(AnalyzerRunTest, AnEndedRunDoesNothingMore)
{
    AnalyzerRun& run = RunToEnd();
    const std::size_t calls = drive.log.size();
    EXPECT_FALSE(run.Tick());
    EXPECT_TRUE(run.Finished());
    EXPECT_EQ(drive.log.size(), calls);
}

TEST(PlantfitMathTest, AMissingLibraryIsNamedAndTheShippedOneBinds)
{
    // The first folder is empty, so opening must fail with one box giving the full path. The
    // second folder is set by the build, and the unchanged box count shows that the library and
    // its functions were bound without complaint.
    BoxRecorder boxes;
    TempDir empty;
    EXPECT_EQ(OpenPlantfitMath(QString::fromStdString(empty.Path().string())), nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.contains(QString::fromStdString(empty.File("libplantfit.so"))))
        << boxes.boxes[0].message.toStdString();

    EXPECT_NE(OpenPlantfitMath(QStringLiteral(PLANTFIT_DIR)), nullptr);
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

}  // namespace
