// The basic-settings answers in the answer grid per drive series, and the
// computed values in the Basic Settings 2 list.
#include "app/params/BasicSettingsDisplay.h"
#include "app/core/ConfiguredStations.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/AutoCalc.h"
#include "app/params/ParamRecord.h"
#include "app/params/testsupport/FakeBasicView.h"
#include "app/params/testsupport/ListModel.h"
#include "grid/GridModel.h"

#include <gtest/gtest.h>

namespace {

class BasicSettingsDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected texts are English, so the language is fixed before anything is shown.
        Settings().LanguageBase = kLanguageEnglish;
        // Both answers start at values other than 0, so that a series forcing them to 0 is visible
        // in the result.
        record.Basic.ControlMethod = 1;
        record.Basic.BrakeUnit = 2;
    }
    void TearDown() override
    {
        // The system data outlives a test, so the empty table goes in first and the configured
        // list is rebuilt from it.
        SystemData().StationTable = SystemHeader();
        BuildConfiguredStationList();
        SystemData().BasicEdit.clear();
        SystemData().SensorEdit.clear();
    }
    // Makes table entry 0 the one configured station and gives it fresh edit records. The list has
    // to be rebuilt after the model changes, and both edit vectors get one element, for the
    // station that CurrentStation 0 selects.
    void Station(const QString& model, float capacity)
    {
        SystemData().StationTable.Station[0].ModelName.Assign(model);
        SystemData().StationTable.Station[0].Capacity = capacity;
        BuildConfiguredStationList();
        SystemData().BasicEdit.assign(1, BasicSetting{});
        SystemData().SensorEdit.assign(1, SensorSetting{});
        SystemData().CurrentStation = 0;
    }

    StationData record;
    FakeBasicView view;
    BoxRecorder boxes;
};

TEST_F(BasicSettingsDisplayTest, SeriesForceAndLockTheirAnswers)
{
    struct Case {
        const char* model;
        float capacity;
        bool controlForced;
        bool brakeForced;
        int diagram;
    };
    // The capacity field decides at the limit, not the model text: VQ-M320-55K has its brake
    // answer forced at 55.0 but not at 55.5. The same step shows for VQ-M440, whose control method
    // stays free in both cases.
    const Case cases[] = {
        {"VQ-R320-1.5K", 1.5f, true, true, 4},    {"VQ-N320-1.5K", 1.5f, false, true, 2},
        {"VQ-N320E-1.5K", 1.5f, false, false, 2}, {"VQ-M320J-1.5K", 1.5f, false, true, 2},
        {"VQ-L320-1.5K", 1.5f, false, false, 1},  {"VQ-M320-55K", 55.0f, true, true, 0},
        {"VQ-M320-55K", 55.5f, true, false, 0},   {"VQ-M440-55K", 55.0f, false, true, 5},
        {"VQ-M440-55K", 55.5f, false, false, 5},  {"VQ-K340-1.5K", 1.5f, false, false, 0},
    };
    for (const Case& c : cases) {
        Station(c.model, c.capacity);
        // ShowBasicSettings writes forced answers back into the record it is given, so each case
        // works on a copy. Otherwise a 0 from the first case would carry over into the next.
        StationData shown = record;
        ShowBasicSettings(view, 1, shown);
        EXPECT_EQ(shown.Basic.ControlMethod, c.controlForced ? 0 : 1) << c.model << " " << c.capacity;
        EXPECT_EQ(shown.Basic.BrakeUnit, c.brakeForced ? 0 : 2) << c.model << " " << c.capacity;
        // Row 7 holds the control method and row 11 the brake unit. The lock is on column 3, while
        // the answer text is in column 2.
        EXPECT_EQ(view.grid.Format(3, 7).Locked, c.controlForced) << c.model;
        EXPECT_EQ(view.grid.Format(3, 11).Locked, c.brakeForced) << c.model << " " << c.capacity;
        EXPECT_EQ(view.diagram, c.diagram) << c.model;
        EXPECT_EQ(view.grid.Text(2, 11), c.brakeForced ? QStringLiteral("No") : QStringLiteral("Brake unit"));
        // The forced answer must also reach the edit record of the station, not just the record
        // shown.
        EXPECT_EQ(SystemData().BasicEdit[0].BrakeUnit, shown.Basic.BrakeUnit);
        EXPECT_EQ(view.unit, !c.brakeForced);
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(BasicSettingsDisplayTest, AnswersAndLabels)
{
    Station(QStringLiteral("VQ-P320-1.5K"), 1.5f);
    BasicSetting& b = record.Basic;
    // On this series the motor answer settles the control text: with motor 5 row 7 reads IPM,
    // although ControlMethod is still 1.
    b.ApplyMotor = 5;
    b.MotorCapacity = 11.0f;
    b.MotorPoles = 4;
    b.RatedVoltage = 200.0f;
    b.Rotation = 1;
    b.Application = 2;
    b.WiringLength = 1;
    ShowBasicSettings(view, 1, record);
    EXPECT_EQ(view.grid.Text(2, 1), QStringLiteral("Lo-speed IPM"));
    EXPECT_EQ(view.grid.Text(2, 2), QStringLiteral("11.00"));
    EXPECT_EQ(view.labels[BasicLabel::Kw], QStringLiteral("11.00kW"));
    EXPECT_EQ(view.labels[BasicLabel::Poles], QStringLiteral("4P"));
    EXPECT_EQ(view.labels[BasicLabel::Voltage], QStringLiteral("AC200V"));
    EXPECT_EQ(view.grid.Text(2, 7), QStringLiteral("IPM"));
    EXPECT_EQ(view.grid.Text(2, 12), QStringLiteral("Lift,FWD"));
    EXPECT_EQ(view.picture, 6957);
    EXPECT_EQ(view.grid.Text(2, 13), QStringLiteral("5m to 30m"));

    // The record keeps motor 5 and control method 1 from above. On this series the motor cell
    // stays empty and the control text follows the control method.
    Station(QStringLiteral("VQ-K340-1.5K"), 1.5f);
    // A capacity of -1 leaves both the cell and the kW label empty, and rotation 3 gives no text
    // and picture 0.
    b.MotorCapacity = -1.0f;
    b.Rotation = 3;
    ShowBasicSettings(view, 1, record);
    EXPECT_EQ(view.grid.Text(2, 1), QString());
    EXPECT_EQ(view.grid.Text(2, 7), QStringLiteral("Magnetic flux vector control"));
    EXPECT_EQ(view.grid.Text(2, 2), QString());
    EXPECT_EQ(view.labels[BasicLabel::Kw], QString());
    EXPECT_EQ(view.grid.Text(2, 12), QString());
    EXPECT_EQ(view.picture, 0);

    // Station 4 is not configured, so one box appears and the edit record keeps its default motor
    // 255 instead of taking the 5 from the record.
    SystemData().CurrentStation = 4;
    SystemData().BasicEdit[0] = BasicSetting{};
    ShowBasicSettings(view, 1, record);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(SystemData().BasicEdit[0].ApplyMotor, 255);
    // TearDown does not restore CurrentStation, so it is put back here.
    SystemData().CurrentStation = 0;
}

TEST(BasicSettingsDisplay, RunningSystemTextBySeries)
{
    Settings().LanguageBase = kLanguageEnglish;
    struct Case {
        int series;
        std::uint8_t motor;
        std::uint8_t control;
        const char* text;
    };
    // For series 37 motors 5 and 6 give IPM even with control method 255, while motor 4 gives
    // Vector. For series 85 the control method decides, and 255 gives an empty text.
    const Case cases[] = {{37, 5, 1, "IPM"},
                          {37, 6, 255, "IPM"},
                          {37, 4, 1, "Vector"},
                          {165, 5, 1, "Magnetic flux vector control"},
                          {191, 0, 1, "Magnetic flux vector control"},
                          {247, 0, 1, "Magnetic flux vector control"},
                          {0, 0, 1, "Magnetic flux vector control"},
                          {85, 0, 1, "Automatic torque boost selection"},
                          {170, 0, 1, "Automatic torque boost selection"},
                          {85, 0, 0, "V/F"},
                          {85, 0, 255, ""}};
    for (const Case& c : cases) {
        BasicSetting b;
        b.ApplyMotor = c.motor;
        b.ControlMethod = c.control;
        EXPECT_EQ(ControlText(c.series, b), QString::fromLatin1(c.text)) << c.series;
    }
}

TEST(AutoCalcValues, PresentCutAndUpdatedByIncrement)
{
    ListModelFixture model;
    model.Configure();
    GridModel grid;
    SetupGridColumns(grid);
    grid.SetMaxRows(3);
    // The order of this list is the row order: Pr.1 in row 1, Pr.7 in row 2 and Pr.240 in row 3.
    Params().AutoCalcParams = {{1, 0}, {7, 0}, {240, 0}};
    // The present value is cut, not rounded: 60.129 shows as 60.12, where rounding would give
    // 60.13. The updated 9999 shows without decimals.
    model.Value(1) = {1, 60.129f, 9999};
    model.Value(7) = {7, 5.37f, 5.5f};
    // A value of -1 leaves its cell empty in both columns.
    model.Value(240) = {240, -1, -1};
    Params().Pr21Value = 1;
    ShowAutoCalcValues(grid);
    EXPECT_EQ(grid.Text(5, 1), QStringLiteral("60.12"));
    EXPECT_EQ(grid.Text(6, 1), QStringLiteral("9999"));
    EXPECT_EQ(grid.Text(5, 2), QStringLiteral("5.37"));
    EXPECT_EQ(grid.Text(6, 2), QStringLiteral("5.5"));
    EXPECT_EQ(grid.Text(5, 3), QString());
    EXPECT_EQ(grid.Text(6, 3), QString());
    // Params() is shared by the tests, so the changed settings are put back.
    Params().Pr21Value = 0;
    Params().AutoCalcParams.clear();
}

}  // namespace
