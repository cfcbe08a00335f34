// The offline auto-tuning against a simulated VQ-P340 station: the tuning parameter
// dialog's Block Write (the updated values of its rows reach the drive, read back with
// drivesim's `get`; a row without one is not written), and a tuning started with FWD
// that goes through its stages and waits for Fin., or ends with an error after stage 2;
// a status read more than three seconds ago shows faded while the box is open.
#include "app/core/ConfiguredStations.h"
#include "app/core/ModelFiles.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/diagnosis/testrun/testsupport/ShippedStationDrive.h"
#include "app/diagnosis/testrun/widgets/frmATuneDialog1.h"
#include "app/diagnosis/testrun/widgets/frmAutoTune.h"
#include "app/diagnosis/testrun/widgets/frmAutoTuning.h"
#include "app/params/testsupport/QuietPanel.h"
#include "app/core/StringTable.h"
#include "app/link/ConfigurationProcedures.h"
#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/ParameterProcedures.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/link/testsupport/RunsClock.h"
#include "app/link/widgets/WaitingLook.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "app/params/StationParamAccess.h"
#include "app/transfer/TransferWindows.h"
#include "grid/GridModel.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs the tuning windows against a simulated station and checks both ends: what the windows show
// and store in the PC's data, and what the drive itself answers. Values go from the station data
// through the dialog's Block Write to the drive. A tuning goes from Check and FWD in the main
// tuning window to its progress box, whose status ticks read the drive and colour the stage
// panels. A test has to make the station ready before Check, or FWD stays off, and must not use
// the box pointer once the box has closed. Message boxes are recorded and answered from a prepared
// list.
class TuneStationDrive : public ShippedStationDrive {
protected:
    // The answer gives the raw number and its decimals: 3.70 kW reads "ok raw 370 decimals 2".
    std::string Get(int paramNo) { return drive_->Command("get 0 " + std::to_string(paramNo)); }
    std::string Status() { return drive_->CommandWithOutput("status 0"); }

    // A station ready to tune: its tuning parameters set in the PC's data and Pr.96 = 1 on the drive.
    void MakeReady()
    {
        // Values that Check accepts: Pr.71 = 3 and Pr.800 = 0 are both among those the model takes
        // for tuning.
        const std::pair<int, float> values[] = {{71, 3.0f}, {80, 3.7f}, {81, 4.0f}, {96, 1.0f}, {800, 0.0f}};
        for (const auto& [paramNo, value] : values) {
            ASSERT_TRUE(SetStationParam(0, paramNo, value));
        }
        // Pr.96 is needed on both sides: the loop above changes only the PC's data, this command
        // only the drive.
        ASSERT_EQ(drive_->Command("set 0 96 1"), "ok");
    }
    // Check, then FWD: the progress box of the started tuning.
    frmAutoTuning* StartTuning(frmAutoTune& window)
    {
        // The order matters: Check is what enables FWD, and a click on a disabled button does
        // nothing. No box then exists, so callers test the result for null.
        window.TuneActivate();
        window.Check();
        EXPECT_TRUE(window.DriveButton(0)->isEnabled());
        window.DriveButton(0)->click();
        return window.ProgressBox();
    }
    // The box's status tick every 100 ms until `done` or 5 s.
    static bool TickUntil(frmAutoTuning& box, const std::function<bool()>& done)
    {
        // 50 rounds of 100 ms make the 5 s. The condition is asked before each tick and once more
        // at the end, so one met by the last tick still counts.
        for (int i = 0; i < 50 && !done(); ++i) {
            box.TickNow();
            QTest::qWait(100);
        }
        return done();
    }
    static bool Green(const frmAutoTune& window, int stage)
    {
        // A widget is visible only when its window is, so a test that asks for green panels must
        // show the window first.
        return window.StagePanel(stage)->isVisible() && window.StagePanel(stage)->styleSheet().contains("00FF00");
    }

    QuietPanel panel;
    BoxRecorder boxes;
};

TEST_F(TuneStationDrive, BlockWriteWritesTheUpdatedValuesOfTheRows)
{
    // Kept to prove later that the drive's Pr.83 was not touched.
    const std::string untouched = Get(83);
    ASSERT_EQ(untouched.rfind("ok", 0), 0u) << untouched;
    ASSERT_TRUE(SetStationParam(0, 80, 9999.0f, 3.7));
    ASSERT_TRUE(SetStationParam(0, 81, 9999.0f, 4.0));
    ASSERT_TRUE(SetStationParam(0, 71, 0.0f, 3.0));
    ASSERT_TRUE(SetStationParam(0, 96, 0.0f, 1.0));
    (void)SetStationParam(0, 800, 20.0f, 0.0);
    // Pr.83 gets a present value but -1, no updated value, so its row must be skipped although the
    // PC's 400 is there to send.
    ASSERT_TRUE(SetStationParam(0, 83, 400.0f, -1.0));
    ListHooks hooks = TransferHooks();
    frmATuneDialog1 dialog({panel, hooks});
    GridModel& grid = dialog.Grid();
    ASSERT_EQ(grid.MaxRows(), 8);
    // Row 3 is Pr.80, after Pr.9 and Pr.71.
    ASSERT_EQ(grid.Text(6, 3), QStringLiteral("3.70"));

    // The write brings up two boxes; both are answered with 1.
    boxes.answers = {1, 1};
    dialog.WriteButton()->click();

    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(Get(80), "ok raw 370 decimals 2");
    EXPECT_EQ(Get(81), "ok raw 4 decimals 0");
    EXPECT_EQ(Get(71), "ok raw 3 decimals 0");
    EXPECT_EQ(Get(96), "ok raw 1 decimals 0");
    EXPECT_EQ(Get(800), "ok raw 0 decimals 0");
    EXPECT_EQ(Get(83), untouched);
    // A value written moves from the updated column to the present one, and the updated cell
    // empties.
    EXPECT_EQ(grid.Text(5, 3), QStringLiteral("3.70"));
    EXPECT_TRUE(grid.Text(6, 3).isEmpty());
    float present = 0.0f;
    float updated = 0.0f;
    ASSERT_TRUE(GetStationParam(0, 96, present, &updated));
    EXPECT_EQ(present, 1.0f);
    // In the station data the cleared updated value is -1, as for a parameter that never had one.
    EXPECT_EQ(updated, -1.0f);
}


TEST_F(TuneStationDrive, ARowTheDriveRefusesIsListedAndTheOthersAreWritten)
{
    ASSERT_TRUE(SetStationParam(0, 81, 9999.0f, 4.0));
    ASSERT_TRUE(SetStationParam(0, 96, 0.0f, 1.0));
    // The drive now refuses a write of Pr.81 and still takes the other parameters.
    ASSERT_EQ(drive_->Command("pfault 0 81 nak 3"), "ok");
    ListHooks hooks = TransferHooks();
    std::vector<int> failures;
    // Stands in for the list of failures and keeps the count of each call, so a second call would
    // show as well.
    hooks.ShowFailures = [&](BatchOperation, int count) { failures.push_back(count); };
    frmATuneDialog1 dialog({panel, hooks});
    boxes.answers = {1};
    dialog.WriteButton()->click();
    EXPECT_EQ(failures, std::vector<int>{1});
    // Pr.81 stands above Pr.96 in the list, and its refusal must not keep Pr.96 from being
    // written.
    EXPECT_EQ(Get(96), "ok raw 1 decimals 0");
    EXPECT_EQ(Get(81), "ok raw 65535 decimals 0");
    float present = 0.0f;
    float updated = 0.0f;
    ASSERT_TRUE(GetStationParam(0, 81, present, &updated));
    // The refused value stays as the updated value, so it is not lost and can be written again.
    EXPECT_EQ(updated, 4.0f);
}

TEST_F(TuneStationDrive, CheckNamesTheWrittenValueThatKeepsFwdOffAndWhatTuningTakes)
{
    const struct {
        int param;
        float value;
        const char* drive;
        const char* why;  // %1: the model
    } cases[] = {
        {800, 20, "ok raw 20 decimals 0", "Pr.800 = 20: auto tuning on %1 takes only 0, 1, 2."},
        {800, 10, "ok raw 10 decimals 0", "Pr.800 = 10: auto tuning on %1 takes only 0, 1, 2."},
        {71, 0, "ok raw 0 decimals 0", "Pr.71 = 0: auto tuning on %1 takes only 3, 13, 23, 103, 113, 123, 33."},
    };
    ListHooks listHooks = TransferHooks();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Each pass starts from values that tuning accepts, so only the one written through the
        // dialog can keep FWD off.
        MakeReady();
        boxes.boxes.clear();
        AutoTuneHooks hooks;
        // In the tuning parameter dialog the value is entered as the row's updated value and written.
        hooks.ShowParameterDialog = [&] {
            // SetStationParam takes the present value along with the updated one, so it is read
            // first and handed back unchanged.
            float present = 0.0f;
            ASSERT_TRUE(GetStationParam(0, c.param, present));
            ASSERT_TRUE(SetStationParam(0, c.param, present, c.value));
            frmATuneDialog1 dialog({panel, listHooks});
            boxes.answers = {1, 1};
            dialog.WriteButton()->click();
        };
        frmAutoTune window(std::make_shared<DriveTestRunLink>(), hooks);
        window.show();
        window.TuneActivate();
        window.Check();
        EXPECT_EQ(Get(c.param), c.drive);
        EXPECT_FALSE(window.DriveButton(0)->isEnabled());
        EXPECT_FALSE(window.DriveButton(1)->isEnabled());
        ASSERT_FALSE(boxes.boxes.empty());
        // The write has put up boxes of its own, so the reason given by Check is the last one.
        EXPECT_EQ(boxes.boxes.back().title, LoadText(4079));
        EXPECT_EQ(boxes.boxes.back().message,
                  LoadText(4143) + QStringLiteral("\r\n") + QString::fromUtf8(c.why).arg(MakeStationModelText(0)));
    }
}

TEST_F(TuneStationDrive, ATuningGoesThroughItsStagesAndWaitsForFin)
{
    MakeReady();
    int pollingOff = 0;
    int pollingOn = 0;
    AutoTuneHooks hooks;
    // Counts each direction apart, so that switching the polling off or on twice would show.
    hooks.EnablePolling = [&](bool on) { ++(on ? pollingOn : pollingOff); };
    frmAutoTune window(std::make_shared<DriveTestRunLink>(), hooks);
    window.show();
    frmAutoTuning* box = StartTuning(window);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(pollingOff, 1);
    // A running station is listed here until its stop is taken, and the list is empty again at the
    // end.
    EXPECT_EQ(DriveRuns().Stations(), std::vector<int>{0});
    // The button changing its text to string 4105 marks the finished tuning; the box stays open
    // until it is clicked.
    ASSERT_TRUE(TickUntil(*box, [&] { return box->StopButton()->text() == LoadText(4105); }));
    for (int stage = 0; stage < 3; ++stage) {
        EXPECT_TRUE(Green(window, stage)) << stage;
    }
    EXPECT_EQ(window.PanelText(2), QStringLiteral("3"));
    // The ticks also store the status in the PC's data, so Pr.96 holds 3 there and not the 1 that
    // started the tuning.
    float pr96 = 0.0f;
    ASSERT_TRUE(GetStationParam(0, 96, pr96));
    EXPECT_EQ(pr96, 3.0f);
    EXPECT_NE(Status().find("tuning 3"), std::string::npos) << Status();
    box->StopButton()->click();
    // Lets the box finish closing before the window is asked for it; the pointer is not used after
    // this.
    QApplication::processEvents();
    EXPECT_EQ(window.ProgressBox(), nullptr);
    EXPECT_NE(Status().find("command stop"), std::string::npos) << Status();
    EXPECT_TRUE(DriveRuns().Empty());
    EXPECT_EQ(pollingOn, 1);
    EXPECT_TRUE(window.CheckButton()->isEnabled());
    EXPECT_TRUE(boxes.boxes.empty());
}

// The status the Pr.96 panel shows carries the time of its read: more than three
// seconds later (six status ticks) the panel shows it faded with the waiting tooltip,
// also while no tick reads (the box's age checks look at it), until a fresh read; once
// the box closes the panel shows the last status live.
TEST_F(TuneStationDrive, AnOverdueStatusShowsWaitingWhileTheBoxIsOpen)
{
    MakeReady();
    // Lets the test move the time forward instead of waiting three real seconds.
    RunsClock clock;
    frmAutoTune window(std::make_shared<DriveTestRunLink>(), AutoTuneHooks{});
    window.show();
    frmAutoTuning* box = StartTuning(window);
    ASSERT_NE(box, nullptr);
    // With the timer stopped, only TickNow reads the status, so its age is under the test's
    // control.
    box->StatusTimer()->stop();
    box->TickNow();
    QLabel& pr96 = window.PanelLabel(2);
    ASSERT_FALSE(pr96.text().isEmpty());
    EXPECT_FALSE(ShownWaiting(pr96));
    // 3001 ms is the first whole millisecond past the three seconds.
    clock.now += 3001;
    // The wait keeps the event loop running, which the box's own age checks need to notice the
    // jump.
    EXPECT_TRUE(QTest::qWaitFor([&pr96] { return ShownWaiting(pr96); }, 5000));
    EXPECT_EQ(pr96.toolTip(), WaitingTip());
    box->TickNow();
    EXPECT_FALSE(ShownWaiting(pr96));
    // Faded once more on purpose, so that closing the box is what has to bring the panel back to
    // live.
    clock.now += 3001;
    EXPECT_TRUE(QTest::qWaitFor([&pr96] { return ShownWaiting(pr96); }, 5000));
    box->StopButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(window.ProgressBox(), nullptr);
    EXPECT_FALSE(ShownWaiting(pr96));
    EXPECT_TRUE(DriveRuns().Empty());
}

TEST_F(TuneStationDrive, AnErrorAfterStageTwoStopsTheDriveTurnsItsPanelRedAndIsReported)
{
    MakeReady();
    frmAutoTune window(std::make_shared<DriveTestRunLink>(), AutoTuneHooks{});
    window.show();
    frmAutoTuning* box = StartTuning(window);
    ASSERT_NE(box, nullptr);
    // Stages count from 0, so 1 is the second.
    ASSERT_TRUE(TickUntil(*box, [&] { return Green(window, 1); }));
    ASSERT_EQ(drive_->Command("tuneend 0 92"), "ok");
    // One tick is enough: it reads the 92, stops the drive and closes the box.
    box->TickNow();
    QApplication::processEvents();
    EXPECT_EQ(window.ProgressBox(), nullptr);
    // The panel of the last stage reached turns from green to red.
    EXPECT_TRUE(window.StagePanel(1)->styleSheet().contains("FF0000"));
    EXPECT_NE(Status().find("command stop"), std::string::npos) << Status();
    EXPECT_TRUE(DriveRuns().Empty());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(QStringLiteral("92:"))) << boxes.boxes[0].message.toStdString();
    float pr96 = 0.0f;
    ASSERT_TRUE(GetStationParam(0, 96, pr96));
    // The error status is stored as Pr.96 just as a good ending is.
    EXPECT_EQ(pr96, 92.0f);
}

}  // namespace
