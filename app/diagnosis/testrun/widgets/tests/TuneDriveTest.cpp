// The tuning progress against a simulated VQ-L3 station: Pr.96 = 1 and a forward
// run go through the stages to 3 and wait for Fin.; an error ending, Stop, a Stop the
// drive refuses (the main window's note of it taken stays until the next run), a
// station that stops answering in stage 2, a station that waits after another window's
// read of it missed, no status read while a box is open, and the polling given back
// once the stop is sent, the motor drawn turning until the drive took it.
#include "app/core/testsupport/BoxRecorder.h"
#include "app/diagnosis/testrun/TuneProgress.h"
#include "app/diagnosis/testrun/widgets/frmAutoTuning.h"
#include "app/link/DriveRuns.h"
#include "app/link/PeriodicReads.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/link/testsupport/RunsClock.h"
#include "app/shell/frmMainFlame.h"

#include <QLabel>
#include <QTest>

#include <string>

namespace {

class TuneDrive : public LinkDrive {
protected:
    TuneDrive() { drivesimArguments_ = {"--station", "0:VQ-L3-0.75K"}; }
    void SetUp() override
    {
        LinkDrive::SetUp();
        Open();
        link = std::make_shared<DriveTestRunLink>();
    }
    void TearDown() override
    {
        (void)DriveRuns().StopAll();
        LinkDrive::TearDown();
    }
    void Ok(const std::string& command) { ASSERT_EQ(drive_->Command(command).rfind("ok", 0), 0u) << command; }
    std::string Status() { return drive_->CommandWithOutput("status 0"); }

    // Pr.96 = 1 and a forward run: a tuning and its progress box.
    std::unique_ptr<TuneProgress> StartTuning()
    {
        Ok("set 0 96 1");
        EXPECT_EQ(link->SendRunCommand(0, kRunForward), 0u);
        return std::make_unique<TuneProgress>(link, 0, RunStop::Start(link, 0));
    }
    // Ticks every 100 ms until `done` or 5 s.
    static bool TickUntil(TuneProgress& progress, const std::function<bool()>& done)
    {
        for (int i = 0; i < 50 && !done(); ++i) {
            progress.Tick();
            QTest::qWait(100);
        }
        return done();
    }

    BoxRecorder boxes;
    std::shared_ptr<DriveTestRunLink> link;
};

using S = TuneProgress::Stage;

TEST_F(TuneDrive, StagesTurnGreenAndTheFinishedTuningWaitsForFin)
{
    auto progress = StartTuning();
    ASSERT_TRUE(TickUntil(*progress, [&] { return progress->Finished(); }));
    EXPECT_EQ(progress->Stages(), (std::array<S, 3>{S::Green, S::Green, S::Green}));
    EXPECT_EQ(progress->Pr96Text(), QStringLiteral("3"));
    EXPECT_FALSE(progress->Closing());
    progress->Button();
    progress->Close();
    EXPECT_NE(Status().find("command stop"), std::string::npos);
    EXPECT_NE(Status().find("tuning 3"), std::string::npos) << Status();
    EXPECT_TRUE(DriveRuns().Empty());
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(TuneDrive, AnErrorEndingStopsTheDriveAndIsReported)
{
    auto progress = StartTuning();
    ASSERT_TRUE(TickUntil(*progress, [&] { return progress->Stages()[0] == S::Green; }));
    Ok("tuneend 0 91");
    ASSERT_TRUE(TickUntil(*progress, [&] { return progress->Closing(); }));
    EXPECT_EQ(progress->EndStatus(), 91);
    EXPECT_EQ(progress->Stages()[0], S::Red);
    EXPECT_NE(Status().find("command stop"), std::string::npos);
    progress->Close();
    progress->ShowEndMessage();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(QStringLiteral("91:")));
}

TEST_F(TuneDrive, StopEndsTheTuning)
{
    auto progress = StartTuning();
    ASSERT_TRUE(TickUntil(*progress, [&] { return progress->Stages()[0] == S::Green; }));
    progress->Button();
    progress->Close();
    EXPECT_NE(Status().find("command stop"), std::string::npos);
    EXPECT_NE(Status().find("tuning 8"), std::string::npos) << Status();
    EXPECT_EQ(progress->Pr96Text(), QStringLiteral("8"));
}

TEST_F(TuneDrive, AStopTheDriveRefusesIsNeverShownAsAFinishedTuning)
{
    auto progress = StartTuning();
    ASSERT_TRUE(TickUntil(*progress, [&] { return progress->Stages()[0] == S::Green; }));
    Ok("stopfault 0 noreply");
    progress->Button();
    EXPECT_TRUE(progress->StopRefused());
    EXPECT_FALSE(progress->Closing());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("station 00 may still run")));
    // The drive runs its tuning on to its end meanwhile: the box never calls it finished.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Status().find("tuning 3") != std::string::npos; }, 5000)) << Status();
    progress->Tick();
    EXPECT_FALSE(progress->Finished());
    EXPECT_FALSE(progress->Closing());
    EXPECT_NE(progress->LabelText(), 4112);
    // While the stop is outstanding the window shows the drive still tuning: the status
    // it reports, its stages and the motor turning.
    EXPECT_EQ(progress->Pr96Text(), QStringLiteral("3"));
    EXPECT_EQ(progress->Stages()[2], S::Green);
    EXPECT_TRUE(progress->Animating());
    EXPECT_TRUE(progress->StopRefused());

    Ok("stopfault 0 none");
    EXPECT_TRUE(QTest::qWaitFor([] { return DriveRuns().Empty(); }, 5000));
    progress->Tick();
    EXPECT_TRUE(progress->Closing());
    EXPECT_FALSE(progress->Finished());
    EXPECT_FALSE(progress->Animating());
    EXPECT_NE(Status().find("command stop"), std::string::npos) << Status();
    // After the stop was taken: the status the drive reports.
    EXPECT_NE(Status().find("tuning " + progress->Pr96Text().toStdString()), std::string::npos) << Status();
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

// The status read that timed out is shown; the next goes a few seconds later.
TEST_F(TuneDrive, AStationSilentInStageTwoShowsTheErrorAndKeepsPolling)
{
    RunsClock clock;
    auto progress = StartTuning();
    ASSERT_TRUE(TickUntil(*progress, [&] { return progress->LabelText() == 4111; }));
    Ok("fault 0 noreply");
    progress->Tick();
    EXPECT_EQ(progress->Pr96Text(), QStringLiteral("TimeOut"));
    EXPECT_FALSE(progress->Closing());
    Ok("fault 0 none");
    progress->Tick();
    EXPECT_EQ(progress->Pr96Text(), QStringLiteral("TimeOut"));
    clock.PastSilentWait();
    ASSERT_TRUE(TickUntil(*progress, [&] { return progress->Finished(); }));
    progress->Button();
    progress->Close();
    EXPECT_NE(Status().find("command stop"), std::string::npos);
}

// The status read is a periodic read of the station: while the station waits after a
// missed attempt (another window's read of it) it is not asked and Pr.96 says the
// time-out at once, never the status read before; after the wait it is asked again.
// No status tick of the progress box asks the drive while a box is open.
TEST_F(TuneDrive, AStationThatWaitsShowsTheTimeOutAndNoTickReadsWhileABoxIsOpen)
{
    RunsClock clock;
    auto progress = StartTuning();
    ASSERT_TRUE(TickUntil(*progress, [&] { return progress->LabelText() == 4111; }));
    Ok("fault 0 noreply");
    std::int16_t status = 0;
    EXPECT_EQ(PeriodicReads().Read(0, [&] { return link->ReadAutoTuneStatus(0, status); }), kResultTimeout);
    Ok("fault 0 none");
    Ok("traffic 0 reset");
    progress->Tick();
    EXPECT_EQ(ReceivedBy(0), 0) << "asked before its wait";
    EXPECT_EQ(progress->Pr96Text(), QStringLiteral("TimeOut"));
    clock.PastSilentWait();
    progress->Tick();
    EXPECT_GT(ReceivedBy(0), 0);
    EXPECT_NE(progress->Pr96Text(), QStringLiteral("TimeOut"));

    {
        frmAutoTuning box(*progress, {});
        long inBox = -1;
        SetMessageBoxPresenter([&](const MessageBoxRequest&) {
            const long before = ReceivedBy(0);
            box.TickNow();
            inBox = ReceivedBy(0) - before;
            return 1;
        });
        (void)DisplayMsgbox(QStringLiteral("box"));
        EXPECT_EQ(inBox, 0);
    }
    progress->Button();
    progress->Close();
    EXPECT_NE(Status().find("command stop"), std::string::npos);
}

// The Stop to a station that fell silent is refused; once a retry is taken the box
// closes with the status the drive reports, read after the Stop as a Stop taken at once
// has it read, not with the time-out of the reads while the station was silent.
TEST_F(TuneDrive, AStopToASilentStationTakenByARetryClosesWithTheStatusTheDriveReports)
{
    RunsClock clock;
    auto progress = StartTuning();
    ASSERT_TRUE(TickUntil(*progress, [&] { return progress->Stages()[0] == S::Green; }));
    Ok("fault 0 noreply");
    progress->Tick();
    EXPECT_EQ(progress->Pr96Text(), QStringLiteral("TimeOut"));
    progress->Button();
    EXPECT_TRUE(progress->StopRefused());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    progress->Tick();
    EXPECT_FALSE(progress->Closing());
    EXPECT_EQ(progress->Pr96Text(), QStringLiteral("TimeOut"));

    Ok("fault 0 none");
    EXPECT_TRUE(QTest::qWaitFor([] { return DriveRuns().Empty(); }, 10000));
    progress->Tick();
    EXPECT_TRUE(progress->Closing());
    EXPECT_FALSE(progress->Animating());
    EXPECT_NE(progress->Pr96Text(), QStringLiteral("TimeOut"));
    EXPECT_NE(Status().find("tuning " + progress->Pr96Text().toStdString()), std::string::npos) << Status();
    progress->Close();
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

// The tuning holds the polling until its stop is sent: while the stop of a silent station
// is sent again, the polling runs. The motor is drawn turning until the drive took the
// stop, no longer once a retry was taken, before any status tick.
TEST_F(TuneDrive, AStopNotTakenGivesThePollingBackAndTheMotorTurnsUntilTheDriveTakesIt)
{
    auto progress = StartTuning();
    ASSERT_TRUE(TickUntil(*progress, [&] { return progress->Stages()[0] == S::Green; }));
    EXPECT_TRUE(progress->HoldsPolling());
    Ok("fault 0 noreply");
    progress->Button();
    ASSERT_TRUE(progress->StopRefused());
    EXPECT_FALSE(progress->HoldsPolling());
    EXPECT_TRUE(progress->Animating());
    progress->Tick();
    EXPECT_TRUE(progress->Animating());
    EXPECT_FALSE(progress->Closing());

    Ok("fault 0 none");
    EXPECT_TRUE(QTest::qWaitFor([] { return DriveRuns().Empty(); }, 10000));
    EXPECT_FALSE(progress->Animating());
    EXPECT_FALSE(progress->HoldsPolling());
    progress->Tick();
    EXPECT_TRUE(progress->Closing());
    progress->Close();
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

// A refused Stop taken by a retry: the box closes sending the stop once more, and the
// main window's note says the stop was taken until the next run starts.
TEST_F(TuneDrive, TheNoteOfARefusedStopTakenStaysUntilTheNextRun)
{
    frmMainFlame window;
    const QLabel* note = window.Strips().StopNote;
    auto progress = StartTuning();
    ASSERT_TRUE(TickUntil(*progress, [&] { return progress->Stages()[0] == S::Green; }));
    Ok("stopfault 0 nak");
    progress->Button();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(note->text(), QStringLiteral("Station 00: stop not taken"));

    Ok("stopfault 0 none");
    EXPECT_TRUE(QTest::qWaitFor([] { return DriveRuns().Empty(); }, 5000));
    progress->Tick();
    ASSERT_TRUE(progress->Closing());
    progress->Close();
    EXPECT_NE(Status().find("command stop"), std::string::npos) << Status();
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(), QStringLiteral("Station 00: stop taken"));
    EXPECT_EQ(boxes.boxes.size(), 1u);

    const auto next = StartTuning();
    EXPECT_TRUE(note->isHidden());
    next->Button();
    next->Close();
}

}  // namespace
