// The special-settings dialogs end to end through a pseudo-terminal against drivesim:
// the meter calibration with its run, steps, store and stops; the analog methods and
// the linked re-read; the motor temperature calibration; a parameter clear followed
// by the Block Read.
#include "SpecialDrive.h"
#include "app/core/MonitorLookups.h"
#include "app/core/ReferenceData.h"
#include "app/core/ReferenceTables.h"
#include "app/link/MonitorProcedures.h"
#include "app/link/ParameterProcedures.h"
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
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class MeterDriveTest : public SpecialDrive {
protected:
    void SetUp() override { Start("VQ-L320", "0.75"); }
    // Selected with 60 Hz and a forward run.
    void SelectAndRun(frmPr900& dialog)
    {
        dialog.Frequency().setText(QStringLiteral("60"));
        dialog.Select();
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
    dialog.FinishButton().click();
    EXPECT_EQ(Status("fm"), "206");
    EXPECT_EQ(Status("kind"), "1");
    EXPECT_EQ(Status("command"), "stop");
    EXPECT_FALSE(dialog.isVisible());
    float present = 0.0f;
    ASSERT_TRUE(GetStationParam(0, 900, present));
    EXPECT_EQ(present, 206.0f);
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
        Settings().MoniDatFileName = QStringLiteral("MONIDATE.TBL");
        int errNo = 0;
        ASSERT_TRUE(ReadMonitorItemTable(errNo)) << errNo;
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
        ASSERT_TRUE(dialog.Loaded());
        dialog.Method(c.method).setChecked(true);
        dialog.OffsetGain().setText(QString::fromLatin1(c.offsetGain));
        dialog.AnalogEntry().setText(QString::fromLatin1(c.analog));
        if (c.method == 1) {
            dialog.Tick();
            EXPECT_EQ(dialog.PresentInput().text(), QStringLiteral("87.5"));
        }
        dialog.accept();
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
    ASSERT_TRUE(dialog.Loaded());
    dialog.OffsetGain().setText(QStringLiteral("45"));
    dialog.accept();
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
    ASSERT_TRUE(dialog.Loaded());
    dialog.accept();
    EXPECT_EQ(boxes.boxes.size(), 1u);  // nothing read yet: message 12
    dialog.Tick();
    EXPECT_EQ(dialog.PresentValue().text(), QStringLiteral("35.2"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    float present = 0.0f;
    ASSERT_TRUE(GetStationParam(0, 925, present));
    EXPECT_EQ(present, 35.2f);
    EXPECT_EQ(window.grid.Text(5, row), QStringLiteral("35.20"));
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
