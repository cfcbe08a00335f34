// The auto-tuning window's Stop action: the stop goes to the drive first and the
// interruption is told only when the drive took it; a stop it refused is reported.
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/diagnosis/testrun/frmAutoTune.h"
#include "app/diagnosis/testrun/testsupport/RecordingTestRunLink.h"
#include "app/link/DriveRuns.h"
#include "app/link/ResultCodes.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class AutoTuneWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests compare English box texts, so the language is set before the tables are built.
        Settings().LanguageBase = kLanguageEnglish;
        BuildConstantTables();
        link = std::make_shared<RecordingTestRunLink>();
    }
    void TearDown() override
    {
        // The registry of runs is shared by the whole process. The link has to take stops again
        // before StopAll, or a refused stop would stay registered for the next test.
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
    // The whole call list is compared, so the stop, code 0x41 to station 0, must be the one thing
    // sent.
    EXPECT_EQ(link->calls, QStringList{QStringLiteral("run 0 0x41")});
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, QStringLiteral("Interrupt the auto tuning."));
    EXPECT_TRUE(window.CheckButton()->isEnabled());
    EXPECT_TRUE(DriveRuns().Empty());
}

TEST_F(AutoTuneWindow, ARefusedStopIsReportedAndNotToldAsAnInterruption)
{
    frmAutoTune window(link, AutoTuneHooks{});
    // The buttons are set off first, so a Check button still disabled at the end shows that the
    // refused stop did not bring it back.
    window.SetDriveButton(false, false, false);
    link->stopResult = kResultTimeout;
    window.StopAction();
    // Two boxes in this order: the communication error, then the warning that the motor may still
    // run. The assert guards the indexing below.
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Communication Error"));
    EXPECT_TRUE(boxes.boxes[1].message.contains(QStringLiteral("station 00 may still run")));
    EXPECT_FALSE(window.CheckButton()->isEnabled());
    // The test registers no run itself. The refused stop leaves station 0 in the registry, where
    // it can be sent again.
    EXPECT_EQ(DriveRuns().Stations(), std::vector<int>{0});
}

TEST_F(AutoTuneWindow, OfflineTheStopActionSendsNothing)
{
    link->online = false;
    frmAutoTune window(link, AutoTuneHooks{});
    window.StopAction();
    EXPECT_TRUE(link->calls.empty());
    // Offline the user still gets one box, though the link sees no call.
    ASSERT_EQ(boxes.boxes.size(), 1u);
}

}  // namespace
