// The auto-tuning window's Stop action: the stop goes to the drive first and the
// interruption is told only when the drive took it; a stop it refused is reported.
// The progress box's Esc and close box act as its button; a Stop the drive refused
// keeps the box open saying so, never that the tuning finished.
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/diagnosis/testrun/widgets/frmAutoTune.h"
#include "app/diagnosis/testrun/widgets/frmAutoTuning.h"
#include "app/diagnosis/testrun/testsupport/RecordingTestRunLink.h"
#include "app/link/DriveRuns.h"
#include "app/link/ResultCodes.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Each test gets its own link, which records the calls it receives and answers a stop with
// stopResult, and its own box recorder, so call and box counts start from zero. The outstanding
// stops in DriveRuns() are shared by the whole process, so they must be emptied before the next
// test starts.
class AutoTuneWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected texts are English, so the language is set before the tables are built.
        Settings().LanguageBase = kLanguageEnglish;
        BuildConstantTables();
        link = std::make_shared<RecordingTestRunLink>();
    }
    void TearDown() override
    {
        // A test may end with its stop still refused: stopResult is then kResultTimeout and
        // station 0 is outstanding. Only with the result back at 0 can StopAll get that stop taken
        // and leave DriveRuns() empty.
        link->stopResult = 0;
        (void)DriveRuns().StopAll();
    }
    BoxRecorder boxes;
    std::shared_ptr<RecordingTestRunLink> link;
};

TEST_F(AutoTuneWindow, StopSendsTheStopFirstAndTellsTheInterruptionWhenTaken)
{
    frmAutoTune window(link, AutoTuneHooks{});
    window.StopAction();
    // Comparing the whole list also proves that building the window sent nothing and that the stop
    // went out once.
    EXPECT_EQ(link->calls, QStringList{QStringLiteral("run 0 0x41")});
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, QStringLiteral("Interrupt the auto tuning."));
    EXPECT_TRUE(window.CheckButton()->isEnabled());
    EXPECT_TRUE(DriveRuns().Empty());
}

TEST_F(AutoTuneWindow, ARefusedStopIsReportedAndNotToldAsAnInterruption)
{
    frmAutoTune window(link, AutoTuneHooks{});
    // The buttons go off first, so a Check button found enabled at the end could only have been
    // enabled by the refused stop.
    window.SetDriveButton(false, false, false);
    link->stopResult = kResultTimeout;
    window.StopAction();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Communication Error"));
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("station 00 may still run")));
    EXPECT_FALSE(window.CheckButton()->isEnabled());
    EXPECT_EQ(DriveRuns().Stations(), std::vector<int>{0});
}

TEST_F(AutoTuneWindow, OfflineTheStopActionSendsNothing)
{
    link->online = false;
    frmAutoTune window(link, AutoTuneHooks{});
    window.StopAction();
    EXPECT_TRUE(link->calls.empty());
    // The user still gets one box, though nothing went to the drive.
    ASSERT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(AutoTuneWindow, EscAndTheCloseBoxOfTheProgressBoxActAsItsButton)
{
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Esc" : "close box");
        // Both passes share one link: without clearing, the second pass would count the first
        // one's two stops as well and find 4.
        link->calls.clear();
        link->tuneStatuses = {{0u, 1}};
        TuneProgress progress(link, 0, RunStop::Start(link, 0));
        // Declared before the box, whose callback holds a reference to it, so that it outlives the
        // box.
        int shown = 0;
        frmAutoTuning box(progress, [&shown] { ++shown; });
        box.show();
        box.TickNow();
        // One tick with status 1 leaves the progress running with no stop sent, so the closing
        // seen below comes from Esc or the close box alone.
        ASSERT_FALSE(progress.Closing());
        EXPECT_EQ(link->Count(QStringLiteral("run 0 0x41")), 0);
        if (escape) {
            QTest::keyClick(&box, Qt::Key_Escape);
        } else {
            box.close();
        }
        EXPECT_FALSE(box.isVisible());
        EXPECT_TRUE(progress.Closing());
        EXPECT_FALSE(box.StatusTimer()->isActive());
        EXPECT_EQ(link->Count(QStringLiteral("run 0 0x41")), 2);  // the button's stop and the closing one
        EXPECT_EQ(progress.Pr96Text(), QStringLiteral("1"));
        EXPECT_GE(shown, 2);
        EXPECT_TRUE(DriveRuns().Empty());
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(AutoTuneWindow, ARefusedStopInTheProgressBoxKeepsItOpenSayingTheMotorMayStillRun)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Esc" : "Stop");
        // Each pass expects exactly one box, so the one from the pass before must go.
        boxes.boxes.clear();
        link->stopResult = 0;
        link->tuneStatuses = {{0u, 2}};
        TuneProgress progress(link, 0, RunStop::Start(link, 0));
        frmAutoTuning box(progress, {});
        box.show();
        box.TickNow();
        link->stopResult = kResultTimeout;
        // Status 3 arrives after the refused stop. The next tick still reads it, as Pr96Text
        // shows, but Finished() stays false because the outstanding stop outweighs it.
        link->tuneStatuses = {{0u, 3}};  // the drive ends its tuning meanwhile
        if (escape) {
            QTest::keyClick(&box, Qt::Key_Escape);
        } else {
            box.StopButton()->click();
        }
        EXPECT_TRUE(box.isVisible());
        EXPECT_TRUE(box.StatusTimer()->isActive());
        box.TickNow();
        EXPECT_FALSE(progress.Finished());
        const auto* label = box.findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->text().contains(QStringLiteral("station 00 may still run"))) << label->text().toStdString();
        EXPECT_EQ(box.StopButton()->text(), QStringLiteral("Stop"));
        EXPECT_EQ(progress.Pr96Text(), QStringLiteral("3"));
        ASSERT_EQ(boxes.boxes.size(), 1u);

        // A retry is taken: the box closes as after a Stop that was taken at once,
        // showing the status the drive reports then.
        link->stopResult = 0;
        link->tuneStatuses = {{0u, 8}};
        // Waiting runs the event loop, which lets the retry go out without another click; the tick
        // after it then closes the box.
        EXPECT_TRUE(QTest::qWaitFor([] { return DriveRuns().Empty(); }, 3000));
        box.TickNow();
        EXPECT_FALSE(box.isVisible());
        // The label is still valid here: closing only hides the box, which lives on the stack
        // until the pass ends.
        EXPECT_FALSE(label->text().contains(QStringLiteral("finished")));
        EXPECT_EQ(progress.Pr96Text(), QStringLiteral("8"));
        // The retry that was taken adds no second message box.
        EXPECT_EQ(boxes.boxes.size(), 1u);
    }
}

// No tuning starts while the stop of the last one is outstanding.
TEST_F(AutoTuneWindow, FwdAndRevStayOffWhileTheStopIsOutstanding)
{
    frmAutoTune window(link, AutoTuneHooks{});
    link->stopResult = kResultTimeout;
    window.StopAction();
    ASSERT_FALSE(DriveRuns().Empty());
    // The call asks for both buttons on, yet they stay off while station 0 is outstanding.
    window.SetDriveButton(true, true, false);
    EXPECT_FALSE(window.DriveButton(0)->isEnabled());
    EXPECT_FALSE(window.DriveButton(1)->isEnabled());

    link->stopResult = 0;
    EXPECT_TRUE(QTest::qWaitFor([] { return DriveRuns().Empty(); }, 3000));
    // The same call now takes effect, so the outstanding stop alone had held the buttons off.
    window.SetDriveButton(true, true, false);
    EXPECT_TRUE(window.DriveButton(0)->isEnabled());
}

}  // namespace
