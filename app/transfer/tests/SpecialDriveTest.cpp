// The special-settings dialogs end to end through a pseudo-terminal against drivesim:
// the meter calibration with its run, steps, store and stops (a run recorded with the
// registry of drive runs: a stop the drive does not take is the registry's box and
// is sent again until taken; the monitor reads of a silent running station go once);
// the analog methods and the linked re-read; the motor temperature calibration; a
// parameter clear followed by the Block Read; the 500 ms reads of the three
// calibration dialogs on a silent station, and their values faded once overdue.
#include "SpecialDrive.h"
#include "app/core/MessageBox.h"
#include "app/core/MonitorLookups.h"
#include "app/core/ReferenceData.h"
#include "app/core/ReferenceTables.h"
#include "app/link/CommLine.h"
#include "app/link/DriveRuns.h"
#include "app/link/MonitorProcedures.h"
#include "app/link/OperationProcedures.h"
#include "app/link/ParameterProcedures.h"
#include "app/link/testsupport/RunsClock.h"
#include "app/link/widgets/WaitingLook.h"
#include "app/params/ListCommands.h"
#include "app/params/StationParamAccess.h"
#include "app/transfer/TransferWindows.h"
#include "app/transfer/frmPr900.h"
#include "app/transfer/frmPr902.h"
#include "app/transfer/frmPr925.h"
#include "app/transfer/special/StationLinks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The shipped monitor-item table, which names the item the meter dialog reads.
void LoadMonitorItems()
{
    Settings().MoniDatFileName = QStringLiteral("MONIDATE.TBL");
    int errNo = 0;
    ASSERT_TRUE(ReadMonitorItemTable(errNo)) << errNo;
}

class MeterDriveTest : public SpecialDrive {
protected:
    void SetUp() override
    {
        Start("VQ-L320", "0.75");
        LoadMonitorItems();
    }
    void TearDown() override
    {
        // No run is left to the next test: every stop is taken.
        for (const char* clear : {"fault all none", "stopfault 0 none", "pfault 0 900 none"}) {
            EXPECT_EQ(Control(clear), "ok");
        }
        EXPECT_TRUE(DriveRuns().StopAll().empty());
        EXPECT_TRUE(DriveRuns().Empty());
        ResetReferences();
        SpecialDrive::TearDown();
    }
    // The characters drivesim received for station 0 (answered or not) since the last call.
    long Received()
    {
        const std::string traffic = drive_->Command("traffic 0 reset");
        const std::size_t at = traffic.find("in ");
        return at == std::string::npos ? -1 : std::stol(traffic.substr(at + 3));
    }
    // Selected with 60 Hz and a forward run.
    void SelectAndRun(frmPr900& dialog)
    {
        dialog.Frequency().setText(QStringLiteral("60"));
        dialog.Select();
        ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.Selecting(); }, 10000));
        ASSERT_TRUE(dialog.RunButton(0).isEnabled());
        dialog.Run(0);
        ASSERT_EQ(Status("command"), "forward");
    }
};

TEST_F(MeterDriveTest, FinishStoresTheValueAndStopsTheMotor)
{
    ASSERT_EQ(WriteFmAm(0, 900, 1, 200), 0u);
    frmPr900 dialog(900, std::make_unique<StationMeterLink>());
    EXPECT_FALSE(dialog.SpinButton(true).isEnabled());
    SelectAndRun(dialog);
    EXPECT_EQ(dialog.Frequency().text(), QStringLiteral("60.00"));
    EXPECT_EQ(dialog.Meter().CalibValue(), 200);
    dialog.SpinButton(true).click();
    dialog.SpinButton(true).click();
    EXPECT_EQ(Status("fm"), "206");
    EXPECT_EQ(Status("kind"), "0");
    // The store, "Finished writing.", then the stop.
    std::string atBox;
    SetMessageBoxPresenter([&](const MessageBoxRequest& box) {
        boxes.boxes.push_back(box);
        atBox = Status("kind") + " " + Status("command");
        return 1;
    });
    dialog.FinishButton().click();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, QStringLiteral("Finished writing."));
    EXPECT_EQ(atBox, "1 forward");
    EXPECT_EQ(Status("fm"), "206");
    EXPECT_EQ(Status("kind"), "1");
    EXPECT_EQ(Status("command"), "stop");
    EXPECT_FALSE(dialog.isVisible());
    float present = 0.0f;
    ASSERT_TRUE(GetStationParam(0, 900, present));
    EXPECT_EQ(present, 206.0f);
}

// Selected on a station that does not answer: the failed frequency write is the one
// box of the action, and the calibration value is not read after it (nothing can run);
// once the station answers, Selected loads the value. Pr.900 and Pr.901 alike.
TEST_F(MeterDriveTest, SelectedOnASilentStationShowsOneBoxAndReadsNothingAfterTheWrite)
{
    for (const int paramNo : {900, 901}) {
        SCOPED_TRACE(paramNo);
        boxes.boxes.clear();
        frmPr900 dialog(paramNo, std::make_unique<StationMeterLink>());
        ASSERT_EQ(Control("fault 0 noreply"), "ok");
        ASSERT_EQ(Control("traffic reset").rfind("ok", 0), 0u);
        dialog.Frequency().setText(QStringLiteral("60"));
        dialog.SelectButton().click();
        ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.Selecting(); }, 10000));
        const long write = AskedOf(0);
        EXPECT_EQ(write, GetCommSettings().RetryCount) << "the write's attempts";
        EXPECT_EQ(boxes.boxes.size(), 1u);
        EXPECT_FALSE(dialog.RunButton(0).isEnabled());

        // What the write alone asks a silent station: no less, so nothing went after it.
        ASSERT_EQ(Control("traffic reset").rfind("ok", 0), 0u);
        ASSERT_EQ(WriteFrequency(0, 60.0f), kResultTimeout);
        EXPECT_LE(write, AskedOf(0)) << "a request went after the failed write";

        ASSERT_EQ(Control("fault 0 none"), "ok");
        dialog.SelectButton().click();
        ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.Selecting(); }, 10000));
        EXPECT_EQ(boxes.boxes.size(), 1u);
        EXPECT_TRUE(dialog.RunButton(0).isEnabled());
    }
}

TEST_F(MeterDriveTest, NoUpStepIsWrittenAtTheMeterLimit)
{
    ASSERT_EQ(Control("meterlimit 0 900 150"), "ok");
    ASSERT_EQ(WriteFmAm(0, 900, 1, 149), 0u);
    frmPr900 dialog(900, std::make_unique<StationMeterLink>());
    SelectAndRun(dialog);
    dialog.SpinButton(true).click();
    EXPECT_EQ(Status("fm"), "151");
    dialog.SpinButton(true).click();
    EXPECT_EQ(Status("fm"), "151");
    EXPECT_EQ(dialog.ScaleLabel().text(), QStringLiteral("Meter "));
    dialog.close();
    EXPECT_EQ(Status("command"), "stop");
}

TEST_F(MeterDriveTest, TheCloseBoxAfterARunStopsTheMotor)
{
    frmPr900 dialog(900, std::make_unique<StationMeterLink>());
    dialog.show();
    SelectAndRun(dialog);
    dialog.close();
    EXPECT_EQ(Status("command"), "stop");
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(MeterDriveTest, ARefusedStopIsReportedAndCanBeRetried)
{
    frmPr900 dialog(900, std::make_unique<StationMeterLink>());
    dialog.show();
    SelectAndRun(dialog);
    ASSERT_EQ(Control("stopfault 0 nak 4"), "ok");
    dialog.FinishButton().click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Status("command"), "forward");
    EXPECT_TRUE(dialog.RunButton(0).isChecked());
    ASSERT_EQ(boxes.boxes.size(), 2u);  // "Finished writing." and the refused stop
    ASSERT_EQ(Control("stopfault 0 none"), "ok");
    dialog.CancelButton().click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Status("command"), "stop");
    EXPECT_EQ(boxes.boxes.size(), 2u);
}

// However the dialog is left, a stop the drive does not take (silent, or refused with
// a NAK) is the registry's: one box naming the station whose motor may still run (the
// stop did not reach the silent VFD; the other did not take it), the run kept on record
// and its stop sent again until taken, the box then saying so. The dialog stays open
// for another try but after its close box. Fin.[Stop] to the silent station stores no
// calibration value: the box after the stop's says so.
TEST_F(MeterDriveTest, AStopNotTakenIsReportedAndSentAgainUntilTakenOnEveryWayOut)
{
    struct Exit {
        const char* name;
        std::function<void(frmPr900&)> leave;
        bool closes;
        bool stores;
    };
    const Exit exits[] = {
        {"Fin.[Stop]", [](frmPr900& d) { d.FinishButton().click(); }, false, true},
        {"Cancel", [](frmPr900& d) { d.CancelButton().click(); }, false, false},
        {"Esc", [](frmPr900& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false, false},
        {"Esc in the frequency box", [](frmPr900& d) { QTest::keyClick(&d.Frequency(), Qt::Key_Escape); }, false,
         false},
        {"close box", [](frmPr900& d) { d.close(); }, true, false},
    };
    struct Fault {
        const char* set;
        const char* clear;
        const char* lead;
        bool storeFails;
    };
    const Fault faults[] = {
        {"fault 0 noreply", "fault 0 none",
         "The stop command did not reach the VFD: the motor of station 00 may still run.\n", true},
        {"stopfault 0 nak", "stopfault 0 none",
         "The VFD did not take the stop command: the motor of station 00 may still run.\n", false},
    };
    const QString notStored = QStringLiteral("The calibration value of Pr.900 was not stored in the VFD.\r\n\r\nNode : 0");
    for (const Fault& f : faults) {
        for (const Exit& e : exits) {
            SCOPED_TRACE(std::string(f.set) + ", " + e.name);
            boxes.boxes.clear();
            frmPr900 dialog(900, std::make_unique<StationMeterLink>());
            dialog.show();
            SelectAndRun(dialog);
            ASSERT_EQ(Control(f.set), "ok");
            e.leave(dialog);
            std::vector<std::size_t> refused;
            for (std::size_t i = 0; i < boxes.boxes.size(); ++i) {
                if (boxes.boxes[i].message.contains(QStringLiteral("station 00 may still run"))) {
                    refused.push_back(i);
                }
            }
            ASSERT_EQ(refused.size(), 1u);
            EXPECT_TRUE(boxes.boxes[refused[0]].message.startsWith(QString::fromLatin1(f.lead)))
                << boxes.boxes[refused[0]].message.toStdString();
            const bool notStoredTold = boxes.boxes.back().message.startsWith(notStored);
            EXPECT_EQ(notStoredTold, e.stores && f.storeFails) << boxes.boxes.back().message.toStdString();
            EXPECT_EQ(boxes.boxes.size(), refused[0] + (notStoredTold ? 2u : 1u));
            EXPECT_EQ(dialog.isVisible(), !e.closes);
            EXPECT_EQ(DriveRuns().Stations(), std::vector<int>{0});
            EXPECT_EQ(DriveRuns().Refused().size(), 1u);
            EXPECT_EQ(Status("command"), "forward");
            EXPECT_FALSE(dialog.RunButton(1).isEnabled());
            (void)Received();
            DriveRuns().Retry();
            EXPECT_GT(Received(), 0) << "the stop was not sent again";
            EXPECT_EQ(Status("command"), "forward");

            ASSERT_EQ(Control(f.clear), "ok");
            EXPECT_TRUE(QTest::qWaitFor([] { return DriveRuns().Empty(); }, 10000));
            EXPECT_EQ(Status("command"), "stop");
            const MessageBoxRequest& box = boxes.boxes[refused[0]];
            EXPECT_TRUE(box.Follow && box.Follow().contains(QStringLiteral("took the stop command")));
            EXPECT_FALSE(dialog.RunButton(0).isChecked());
            EXPECT_TRUE(dialog.RunButton(1).isEnabled() || e.closes);
            EXPECT_EQ(dialog.Meter().DriveRunning(), 0);
            const std::size_t shown = boxes.boxes.size();
            if (!e.closes) {
                dialog.CancelButton().click();
                EXPECT_FALSE(dialog.isVisible());
            }
            EXPECT_EQ(boxes.boxes.size(), shown);
        }
    }
}

// While the running station is silent the dialog's monitor reads go once, and the
// next waits a few seconds; the stop then goes once, so its box comes after one
// time-out.
TEST_F(MeterDriveTest, TheMonitorReadsOfASilentRunningStationGoOnce)
{
    RunsClock clock;
    frmPr900 dialog(900, std::make_unique<StationMeterLink>());
    SelectAndRun(dialog);
    // What one read and one stop of station 0 send, while it answers.
    (void)Received();
    dialog.Tick();
    const long read = Received();
    ASSERT_EQ(SendRunCommand(0, kRunStop), 0u);
    const long stop = Received();
    dialog.Run(0);
    ASSERT_EQ(Status("command"), "forward");
    ASSERT_GT(read, 0);
    ASSERT_GT(stop, 0);

    ASSERT_EQ(Control("fault 0 noreply"), "ok");
    (void)Received();
    dialog.Tick();
    EXPECT_EQ(Received(), read) << "the read of the silent station went more than once";
    dialog.Tick();
    EXPECT_EQ(Received(), 0) << "a read went right after the time-out";
    clock.PastSilentWait();
    dialog.Tick();
    EXPECT_EQ(Received(), read);
    EXPECT_TRUE(boxes.boxes.empty());

    dialog.CancelButton().click();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("station 00 may still run")));
    EXPECT_EQ(Received(), stop) << "the stop to the silent station went more than once";
    clock.PastSilentWait();
    dialog.Tick();
    EXPECT_EQ(Received(), 0) << "a read went while the stop is outstanding";
}

// A store that fails still stops the drive, before its failure is told: the box says
// the calibration value was not stored.
TEST_F(MeterDriveTest, AFailedStoreStillStopsTheMotorBeforeItsBox)
{
    frmPr900 dialog(900, std::make_unique<StationMeterLink>());
    dialog.show();
    SelectAndRun(dialog);
    ASSERT_EQ(Control("pfault 0 900 noreply"), "ok");
    std::vector<std::string> commandAtBox;
    SetMessageBoxPresenter([&](const MessageBoxRequest& box) {
        boxes.boxes.push_back(box);
        commandAtBox.push_back(Status("command"));
        return 1;
    });
    dialog.FinishButton().click();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(
        QStringLiteral("The calibration value of Pr.900 was not stored in the VFD.\r\n\r\nNode : 0\r\n")))
        << boxes.boxes[0].message.toStdString();
    EXPECT_EQ(commandAtBox, std::vector<std::string>{"stop"});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(DriveRuns().Empty());
}

// Going OFFLINE and ending the program send the stop of every recorded run: the
// calibration's run is one of them, and the dialog shows it stopped.
TEST_F(MeterDriveTest, TheStopsOfOfflineAndExitStopTheCalibrationsRun)
{
    frmPr900 dialog(900, std::make_unique<StationMeterLink>());
    dialog.show();
    SelectAndRun(dialog);
    EXPECT_TRUE(DriveRuns().StopAll().empty());
    EXPECT_EQ(Status("command"), "stop");
    EXPECT_FALSE(dialog.RunButton(0).isChecked());
    EXPECT_EQ(dialog.Meter().DriveRunning(), 0);
    (void)Received();
    dialog.CancelButton().click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Received(), 0);
    EXPECT_TRUE(boxes.boxes.empty());
}

// The meter's monitored item chosen by the selector parameter on the shipped tables:
// model, capacity, calibrated parameter, selector, its value and the item it picks.
struct MeterItemCase {
    const char* model;
    const char* capacity;
    int paramNo;
    int selector;
    float value;
    int item;
    const char* unit;
};

class MeterItemDriveTest : public SpecialDrive, public ::testing::WithParamInterface<MeterItemCase> {
protected:
    void SetUp() override
    {
        Start(GetParam().model, GetParam().capacity);
        LoadMonitorItems();
    }
    void TearDown() override
    {
        ResetReferences();
        SpecialDrive::TearDown();
    }
};

// The dialog shows the selected item's name, and within two ticks the value and unit
// the drive reports for it.
TEST_P(MeterItemDriveTest, ShowsTheSelectedItemsValueAndUnit)
{
    const MeterItemCase& c = GetParam();
    ASSERT_TRUE(SetStationParam(0, c.selector, c.value));
    const int series = GetSeriesCode(QString::fromLatin1(c.model));
    frmPr900 dialog(c.paramNo, std::make_unique<StationMeterLink>());
    EXPECT_EQ(dialog.MonitorName().text(), GetMonitorItemName(c.item, 255, series));
    for (int tick = 0; tick < 2 && dialog.MonitorValue().text().isEmpty(); ++tick) {
        dialog.Tick();
    }
    MonitorReading reading;
    ASSERT_EQ(ReadMonitor(0, 1536 + c.item, reading), 0u);
    EXPECT_EQ(dialog.MonitorValue().text(), reading.text);
    EXPECT_EQ(dialog.MonitorUnit().text(), QString::fromLatin1(c.unit));
    EXPECT_EQ(reading.unitText, GetMonitorItemUnit(c.item, 255, series));
}

INSTANTIATE_TEST_SUITE_P(
    ShippedModels, MeterItemDriveTest,
    ::testing::Values(MeterItemCase{"VQ-M440", "2.2", 900, 54, 5.0f, 5, "Hz"},
                      MeterItemCase{"VQ-M440", "2.2", 901, 158, 20.0f, 20, "hr"},
                      MeterItemCase{"VQ-P340", "1.5", 900, 54, 5.0f, 5, "r/min"},
                      MeterItemCase{"VQ-P340", "1.5", 901, 158, 6.0f, 6, "Hz"},
                      MeterItemCase{"VQ-N320", "0.75", 900, 54, 4.0f, 5, "Hz"},
                      MeterItemCase{"VQ-N320", "0.75", 901, 54, 19.0f, 20, "hr"}));

class AnalogDriveTest : public SpecialDrive {
protected:
    void SetUp() override { Start("VQ-L320", "0.75"); }
};

TEST_F(AnalogDriveTest, EachMethodWritesItsCalibration)
{
    ASSERT_EQ(Control("analog 0 903 875"), "ok");
    const int row = Activate(903);
    ASSERT_GT(row, 0);
    struct Case {
        int method;
        const char* offsetGain;
        const char* analog;
        const char* expected;  // drivesim's "adjust 903 ANALOG OFFSET"
    };
    for (const Case& c :
         {Case{0, "50", "", "0 5000"}, Case{1, "55", "", "875 5500"}, Case{2, "58", "40", "400 5800"}}) {
        frmPr902 dialog(903, std::make_unique<StationAdjustLink>(), &window.grid);
        ASSERT_TRUE(OpeningReadEnded(dialog));
        ASSERT_TRUE(dialog.Loaded());
        dialog.Method(c.method).setChecked(true);
        dialog.OffsetGain().setText(QString::fromLatin1(c.offsetGain));
        dialog.AnalogEntry().setText(QString::fromLatin1(c.analog));
        if (c.method == 1) {
            dialog.Tick();
            EXPECT_EQ(dialog.PresentInput().text(), QStringLiteral("87.5"));
        }
        dialog.accept();
        ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.Applying(); }, 10000));
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.method;
        const std::string status = drive_->CommandWithOutput("status 0");
        EXPECT_NE(status.find(std::string("adjust 903 ") + c.expected), std::string::npos) << status;
        EXPECT_EQ(window.grid.Text(5, row), QString::fromLatin1(c.offsetGain) + QStringLiteral(".00"));
        float present = 0.0f;
        ASSERT_TRUE(GetStationParam(0, 903, present));
        EXPECT_EQ(present, QString::fromLatin1(c.offsetGain).toFloat());
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(AnalogDriveTest, AGainOnSeries191RereadsPr38)
{
    const int row38 = Activate(38);
    ASSERT_GT(row38, 0);
    window.grid.SetText(5, row38, QStringLiteral("1.00"));
    ASSERT_EQ(Control("set 0 38 4500"), "ok");
    Activate(903);
    frmPr902 dialog(903, std::make_unique<StationAdjustLink>(), &window.grid);
    ASSERT_TRUE(OpeningReadEnded(dialog));
    ASSERT_TRUE(dialog.Loaded());
    dialog.OffsetGain().setText(QStringLiteral("45"));
    dialog.accept();
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.Applying(); }, 10000));
    EXPECT_EQ(window.grid.Text(5, row38), QStringLiteral("45.00"));
    float present = 0.0f;
    ASSERT_TRUE(GetStationParam(0, 38, present));
    EXPECT_EQ(present, 45.0f);
}

TEST_F(AnalogDriveTest, AFailedReadShowsOnlyTheErrorBox)
{
    ASSERT_EQ(Control("pfault 0 903 nak 2"), "ok");
    Activate(903);
    const QString before = window.grid.Text(5, window.grid.ActiveRow());
    frmPr902 dialog(903, std::make_unique<StationAdjustLink>(), &window.grid);
    ASSERT_TRUE(OpeningReadEnded(dialog));
    EXPECT_FALSE(dialog.Loaded());
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(window.grid.Text(5, window.grid.ActiveRow()), before);
}

class TemperatureDriveTest : public SpecialDrive {
protected:
    void SetUp() override { Start("VQ-M440", "2.2"); }
};

TEST_F(TemperatureDriveTest, OkStoresTheInputValue)
{
    ASSERT_EQ(Control("analog 0 925 352"), "ok");
    const int row = Activate(925);
    ASSERT_GT(row, 0);
    frmPr925 dialog(std::make_unique<StationAdjustLink>(), &window.grid);
    ASSERT_TRUE(OpeningReadEnded(dialog));
    ASSERT_TRUE(dialog.Loaded());
    dialog.accept();
    EXPECT_EQ(boxes.boxes.size(), 1u);  // nothing read yet: message 12
    dialog.Tick();
    EXPECT_EQ(dialog.PresentValue().text(), QStringLiteral("35.2"));
    dialog.accept();
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.Applying(); }, 10000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    float present = 0.0f;
    ASSERT_TRUE(GetStationParam(0, 925, present));
    EXPECT_EQ(present, 35.2f);
    EXPECT_EQ(window.grid.Text(5, row), QStringLiteral("35.20"));
}

// The 500 ms reads of the calibration dialogs, each a periodic read of its station.
class CalibrationReadsDriveTest : public SpecialDrive {
protected:
    void SetUp() override
    {
        Start("VQ-M440", "2.2");
        LoadMonitorItems();
        for (const char* input : {"analog 0 902 500", "analog 0 925 352"}) {
            ASSERT_EQ(Control(input), "ok");
        }
    }
    void TearDown() override
    {
        EXPECT_EQ(Control("fault all none"), "ok");
        ResetReferences();
        SpecialDrive::TearDown();
    }
    // Every count of drivesim's traffic starts again.
    void ResetTraffic() { ASSERT_EQ(Control("traffic reset").substr(0, 2), "ok"); }
    // An open dialog, its tick and the value it shows of the read.
    struct Opened {
        std::unique_ptr<QDialog> dialog;
        std::function<void()> tick;
        std::function<QString()> shown;
    };
    template <class Dialog>
    static Opened Open(std::unique_ptr<Dialog> dialog, QString (*shown)(const Dialog&))
    {
        Dialog& d = *dialog;
        return {std::move(dialog), [&d] { d.Tick(); }, [&d, shown] { return shown(d); }};
    }
};

// A tick asks a silent station one attempt and shows the time-out at once, never the
// value read before; the next ticks ask it nothing until its wait is over, then one
// attempt again. No tick asks the drive while a box is open.
TEST_F(CalibrationReadsDriveTest, ASilentStationIsAskedOneAttemptATickAfterItsWaitAndNotWhileABoxIsOpen)
{
    ASSERT_GT(RetryAttempts(), 1);
    const QString timeOut = QStringLiteral("TimeOut");
    struct Case {
        const char* name;
        std::function<Opened(FakeListWindow&)> open;
        const char* read;  // the value shown of the drive's read; null: any
    };
    const Case cases[] = {
        {"Pr.900",
         [](FakeListWindow&) {
             return Open(std::make_unique<frmPr900>(900, std::make_unique<StationMeterLink>()),
                         +[](const frmPr900& d) { return d.MonitorValue().text(); });
         },
         nullptr},
        {"Pr.902 with the source applied",
         [](FakeListWindow& w) {
             auto dialog = std::make_unique<frmPr902>(902, std::make_unique<StationAdjustLink>(), &w.grid);
             EXPECT_TRUE(OpeningReadEnded(*dialog));
             dialog->Method(1).setChecked(true);
             return Open(std::move(dialog), +[](const frmPr902& d) { return d.PresentInput().text(); });
         },
         "50.0"},
        {"Pr.925",
         [](FakeListWindow& w) {
             auto dialog = std::make_unique<frmPr925>(std::make_unique<StationAdjustLink>(), &w.grid);
             EXPECT_TRUE(OpeningReadEnded(*dialog));
             return Open(std::move(dialog), +[](const frmPr925& d) { return d.PresentValue().text(); });
         },
         "35.2"},
    };
    RunsClock clock;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Control("fault 0 none"), "ok");
        clock.PastSilentWait();
        Opened opened = c.open(window);
        ResetTraffic();
        opened.tick();
        const long request = ReceivedBy(0);
        ASSERT_GT(request, 0);
        const QString read = opened.shown();
        EXPECT_FALSE(read.isEmpty());
        EXPECT_NE(read, timeOut);
        if (c.read != nullptr) {
            EXPECT_EQ(read, QString::fromLatin1(c.read));
        }

        ASSERT_EQ(Control("fault 0 noreply"), "ok");
        ResetTraffic();
        opened.tick();
        EXPECT_EQ(ReceivedBy(0), request) << "the tick's read went more than once";
        EXPECT_EQ(opened.shown(), timeOut);
        ResetTraffic();
        opened.tick();
        EXPECT_EQ(ReceivedBy(0), 0) << "asked again before its wait";
        EXPECT_EQ(opened.shown(), timeOut);
        clock.PastSilentWait();
        opened.tick();
        EXPECT_EQ(ReceivedBy(0), request) << "after its wait, one attempt";

        ASSERT_EQ(Control("fault 0 none"), "ok");
        clock.PastSilentWait();
        ResetTraffic();
        SetMessageBoxPresenter([&](const MessageBoxRequest&) {
            opened.tick();
            return 1;
        });
        (void)DisplayMsgbox(QStringLiteral("box"));
        SetMessageBoxPresenter([this](const MessageBoxRequest& box) {
            boxes.boxes.push_back(box);
            return 1;
        });
        EXPECT_EQ(ReceivedBy(0), 0) << "a tick asked the drive while a box was open";
        EXPECT_EQ(opened.shown(), timeOut);
        opened.tick();
        EXPECT_EQ(ReceivedBy(0), request);
        EXPECT_EQ(opened.shown(), read);
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// A value a dialog's tick read carries the time of its read: more than three seconds
// later (six ticks) it shows faded with the waiting tooltip, until a fresh read shows
// it live; the time-out never waits.
TEST_F(CalibrationReadsDriveTest, AnOverdueValueShowsWaitingUntilAFreshRead)
{
    struct Shown {
        std::unique_ptr<QDialog> dialog;
        QLabel* panel;
        std::function<void()> tick;
        std::function<void()> ages;
    };
    struct Case {
        const char* name;
        std::function<Shown(FakeListWindow&)> open;
    };
    const Case cases[] = {
        {"Pr.900",
         [](FakeListWindow&) {
             auto dialog = std::make_unique<frmPr900>(900, std::make_unique<StationMeterLink>());
             frmPr900& d = *dialog;
             return Shown{std::move(dialog), &d.MonitorValue(), [&d] { d.Tick(); }, [&d] { d.ShowAges(); }};
         }},
        {"Pr.902 with the source applied",
         [](FakeListWindow& w) {
             auto dialog = std::make_unique<frmPr902>(902, std::make_unique<StationAdjustLink>(), &w.grid);
             frmPr902& d = *dialog;
             EXPECT_TRUE(OpeningReadEnded(d));
             d.Method(1).setChecked(true);
             return Shown{std::move(dialog), &d.PresentInput(), [&d] { d.Tick(); }, [&d] { d.ShowAges(); }};
         }},
        {"Pr.925",
         [](FakeListWindow& w) {
             auto dialog = std::make_unique<frmPr925>(std::make_unique<StationAdjustLink>(), &w.grid);
             frmPr925& d = *dialog;
             EXPECT_TRUE(OpeningReadEnded(d));
             return Shown{std::move(dialog), &d.PresentValue(), [&d] { d.Tick(); }, [&d] { d.ShowAges(); }};
         }},
    };
    RunsClock clock;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Control("fault 0 none"), "ok");
        clock.PastSilentWait();
        Shown shown = c.open(window);
        shown.tick();
        const QString read = shown.panel->text();
        ASSERT_FALSE(read.isEmpty());
        ASSERT_NE(read, QStringLiteral("TimeOut"));
        EXPECT_FALSE(ShownWaiting(*shown.panel));
        clock.now += 3000;
        shown.ages();
        EXPECT_FALSE(ShownWaiting(*shown.panel));
        clock.now += 1;
        shown.ages();
        EXPECT_TRUE(ShownWaiting(*shown.panel));
        EXPECT_EQ(shown.panel->toolTip(), WaitingTip());
        EXPECT_EQ(shown.panel->text(), read);
        shown.tick();
        EXPECT_FALSE(ShownWaiting(*shown.panel));
        EXPECT_TRUE(shown.panel->toolTip().isEmpty());

        ASSERT_EQ(Control("fault 0 noreply"), "ok");
        shown.tick();
        clock.now += 60000;
        shown.ages();
        EXPECT_EQ(shown.panel->text(), QStringLiteral("TimeOut"));
        EXPECT_FALSE(ShownWaiting(*shown.panel));
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

class ClearDriveTest : public SpecialDrive {
protected:
    void SetUp() override { Start("VQ-M440", "2.2"); }
};

TEST_F(ClearDriveTest, EachClearIsFollowedByTheBlockRead)
{
    window.hooks = TransferHooks();
    for (int kind : {0, 1, 2}) {
        ASSERT_EQ(WriteParameter(0, 1, 100.0f), 0u);
        window.hooks.AskInitChoice = [kind] { return kind; };
        boxes.answers = {1, 1};
        InitializeParams(window);
        const int row = Activate(1);
        ASSERT_GT(row, 0);
        float value = 0.0f;
        ASSERT_EQ(ReadParameter(0, 1, value), 0u);
        float present = 0.0f;
        ASSERT_TRUE(GetStationParam(0, 1, present));
        EXPECT_EQ(present, value) << kind;
        EXPECT_EQ(kind == 2 ? 100.0f : 120.0f, value) << kind;
    }
}

}  // namespace
