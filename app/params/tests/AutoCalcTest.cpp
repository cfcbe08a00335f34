/*
 * Runs the automatic calculation on stations built from small model texts and checks the grid
 * rows, the stored updated values, the calculation records and the modified mark. The fixture
 * gives the station a full set of answers; most tests change a value or two, call ApplyParamRules
 * and compare. Params() and SystemData() are shared between tests, so what a test relies on is set
 * again first. The last tests check the number formatting and the initial records on their own.
 */
#include "app/params/AutoCalc.h"
#include "RecordingList.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "app/params/StationParamAccess.h"
#include "app/params/testsupport/StationFixture.h"

#include <gtest/gtest.h>

namespace {

// The two numbers after the unit are the first and second increment; only Pr.7 and Pr.8 have a
// second one, the others hold -1.
const std::vector<std::string> kL3Records = {
    "0,0,1000,Torque boost,%,0.1,-1,-1,6,1,0,1,0,30",
    "0,1,1001,Maximum frequency,Hz,0.01,-1,-1,120,1,0,1,0,120",
    "0,3,1003,Base frequency,Hz,0.01,-1,-1,60,1,0,1,0,400",
    "0,7,1007,Acceleration time,s,0.1,0.01,-1,5,1,0,1,0,3600",
    "0,8,1008,Deceleration time,s,0.1,0.01,-1,5,1,0,1,0,3600",
    "0,9,1009,Electronic thermal O/L relay,A,0.01,-1,-1,0,1,0,1,0,500",
    "0,78,1078,Reverse rotation prevention,,1,-1,-1,0,1,0,1,0,2",
};

class AutoCalcTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One test sets this shared value to 1, so it is put back before the next one runs.
        Params().Pr21Value = 0;
        station.Configure("VQL320.INE", ModelText("VQ-L320", "00BF", "3.7", "15.9", kL3Records), "VQ-L320", 3.7f);
        LoadModelDefinitions(6);
        // With these answers the rules give, after rounding, Pr.0 6, Pr.3 60, Pr.7 5.3, Pr.8 10,
        // Pr.9 11 and Pr.78 1.
        BasicSetting& b = SystemData().StationParams[0].Basic;
        b.ApplyMotor = 0;
        b.MotorPoles = 4;
        b.RatedFrequency = 60.0f;
        b.RatedCurrent = 10.0f;
        b.ControlMethod = 0;
        b.WiringLength = 1;
        b.MaxSpeed = 1800;
        b.AccelTime = 5.3333f;
        b.DecelTime = 10.0f;
        b.Rotation = 1;
        // Starts at 0 so that the -1 left by a calculation can be told from an untouched mark.
        SystemData().ListModified = 0;
    }

    // Searches by the number text. A missing row throws, which ends the test as failed instead of
    // reading a row that is not there.
    const AutoCalcRow& Row(int paramNo) const
    {
        for (const AutoCalcRow& r : list.rows) {
            if (r.Number == QString::number(paramNo)) {
                return r;
            }
        }
        throw std::out_of_range("no row");
    }
    // Reads the stored value, not the grid text, and from station 0 whatever the current station
    // is.
    static float Updated(int paramNo)
    {
        float present = 0.0f;
        float updated = 0.0f;
        EXPECT_TRUE(GetStationParam(0, paramNo, present, &updated));
        return updated;
    }

    StationFixture station;
    BoxRecorder boxes;
    RecordingList list;
};

TEST_F(AutoCalcTest, ListsEveryRuleParameterInModelFileOrder)
{
    ASSERT_TRUE(SetStationParam(0, 9, 12.345f));
    ApplyParamRules(list);
    ASSERT_TRUE(boxes.boxes.empty());
    ASSERT_EQ(list.rows.size(), 6u);  // Pr.1 has no rule
    const char* order[] = {"0", "3", "7", "8", "9", "78"};
    for (std::size_t r = 0; r < 6; ++r) {
        EXPECT_EQ(list.rows[r].Number, QLatin1String(order[r]));
    }
    const AutoCalcRow& pr9 = Row(9);
    EXPECT_EQ(pr9.Name, QStringLiteral("Electronic thermal O/L relay"));
    EXPECT_EQ(pr9.IncrementUnit, QStringLiteral("0.01A"));
    // 12.345 is shown as 12.34 here, while the formatter for calculated values takes 1.005 up to
    // 1.01.
    EXPECT_EQ(pr9.Present, QStringLiteral("12.34"));
    EXPECT_EQ(pr9.Updated, QStringLiteral("11.00"));   // 60 Hz, own induction motor: 110 %
    EXPECT_EQ(Row(0).Updated, QStringLiteral("6.0"));  // V/F, 5 m to 30 m cable: B
    EXPECT_EQ(Row(78).Updated, QStringLiteral("1"));
    EXPECT_EQ(Row(78).Factory, QStringLiteral("0"));
    // No present value was stored for Pr.3, so the cell stays empty.
    EXPECT_EQ(Row(3).Present, QString());
    EXPECT_EQ(SystemData().ListModified, -1);
    EXPECT_EQ(Updated(9), 11.0f);
    EXPECT_EQ(Updated(1), -1.0f);
}

TEST_F(AutoCalcTest, ValuesAreRoundedToTheShownIncrementAndStoredSo)
{
    ApplyParamRules(list);
    EXPECT_EQ(Row(7).Updated, QStringLiteral("5.3"));  // 5.3333 x 120 x 60 / (4 x 1800)
    EXPECT_EQ(Updated(7), 5.3f);
    // Position 2 counts only parameters with a rule (0, 3, 7), as Pr.1 takes no record.
    EXPECT_EQ(Params().AutoCalcParams[2].ParamNo, 7);
    EXPECT_EQ(Params().AutoCalcParams[2].Value, 5.3f);
}

TEST_F(AutoCalcTest, TheSecondIncrementServesTheTimesWhenPr21SelectsIt)
{
    ASSERT_TRUE(SetStationParam(0, 7, 2.345f));
    Params().Pr21Value = 1;
    ApplyParamRules(list);
    EXPECT_EQ(Row(7).IncrementUnit, QStringLiteral("0.01s"));
    EXPECT_EQ(Row(7).Updated, QStringLiteral("5.33"));
    EXPECT_EQ(Row(7).Present, QStringLiteral("2.3"));  // present value by the first increment
    EXPECT_EQ(Updated(7), 5.33f);
}

TEST_F(AutoCalcTest, ARuleWithoutValueClearsTheUpdatedValueButMarksTheRowValid)
{
    // An updated value of 55 is stored first, so that the later -1 proves it was cleared.
    ASSERT_TRUE(SetStationParam(0, 3, 50.0f, 55.0));
    SystemData().StationParams[0].Basic.RatedFrequency = -1.0f;
    Params().ParamValid.assign(Params().ParamValid.size(), false);
    ApplyParamRules(list);
    EXPECT_EQ(Row(3).Updated, QString());
    EXPECT_EQ(Row(3).Present, QStringLiteral("50.00"));
    EXPECT_EQ(Updated(3), -1.0f);
    // Position 2 is Pr.3 here, because this array follows the model file and counts Pr.1 too.
    EXPECT_TRUE(Params().ParamValid[2]);
    EXPECT_EQ(SystemData().ListModified, -1);
}

TEST_F(AutoCalcTest, AFailingRuleShowsMessage500AndTheCalculationGoesOn)
{
    // Speed 0 makes the divisor 4 x 0 in the two time rules; the other rules do not use it.
    SystemData().StationParams[0].Basic.MaxSpeed = 0;
    ApplyParamRules(list);
    ASSERT_EQ(boxes.boxes.size(), 2u);  // Pr.7 and Pr.8
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("11"))) << boxes.boxes[0].message.toStdString();
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("Division by zero")));
    EXPECT_EQ(Params().AutoCalcParams[2].ParamNo, 7);
    EXPECT_EQ(Params().AutoCalcParams[2].Value, -1.0f);
    EXPECT_EQ(Row(7).Updated, QString());
    EXPECT_EQ(Updated(8), -1.0f);
    EXPECT_EQ(Row(9).Updated, QStringLiteral("11.00"));
}

TEST_F(AutoCalcTest, RunningTwiceGivesTheSameRowsAndValues)
{
    ApplyParamRules(list);
    std::vector<QString> first;
    for (const AutoCalcRow& r : list.rows) {
        first.push_back(r.Number + r.Present + r.Updated);
    }
    // Rows beyond the six results must go, so a run sets the row count and does not only add.
    list.rows.resize(9);  // a longer grid is cut back
    ApplyParamRules(list);
    ASSERT_EQ(list.rows.size(), first.size());
    for (std::size_t r = 0; r < first.size(); ++r) {
        EXPECT_EQ(list.rows[r].Number + list.rows[r].Present + list.rows[r].Updated, first[r]);
    }
}

TEST_F(AutoCalcTest, AnUnconfiguredStationChangesNothing)
{
    // Station 5 is not configured: the two grid rows, the number of records and the mark stay as
    // they were.
    SystemData().CurrentStation = 5;
    list.rows.resize(2);
    ApplyParamRules(list);
    EXPECT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(Params().AutoCalcParams.size(), static_cast<std::size_t>(kAutoCalcRecords));
    EXPECT_EQ(SystemData().ListModified, 0);
    EXPECT_EQ(Updated(9), -1.0f);
}

TEST(AutoCalcSeries, Series85GetsItsOwnParametersOnly)
{
    StationFixture station;
    BoxRecorder boxes;
    std::vector<std::string> records;
    for (int pr : {21, 30, 70, 80, 81, 96, 98, 560, 561, 800}) {
        // Every record has increment 1 and factory value 0, so only the parameter number decides
        // which rows appear.
        records.push_back("0," + std::to_string(pr) + ",1,P" + std::to_string(pr) + ",,1,-1,-1,0,0,0,1,0,9999");
    }
    station.Configure("VQN320.INE", ModelText("VQ-N320", "0055", "1.5", "8", records), "VQ-N320", 1.5f);
    LoadModelDefinitions(6);
    SystemData().StationParams[0].Basic.BrakeUnit = 1;
    RecordingList list;
    ApplyParamRules(list);
    std::vector<QString> numbers;
    for (const AutoCalcRow& r : list.rows) {
        numbers.push_back(r.Number);
    }
    // Pr.30, 70, 80, 81, 96 and 800 are in the model but get no row in this series.
    EXPECT_EQ(numbers, (std::vector<QString>{"21", "98", "560", "561"}));
    EXPECT_EQ(list.rows[2].Updated, QStringLiteral("1"));
    EXPECT_EQ(list.rows[3].Updated, QStringLiteral("10"));
}

TEST(AutoCalcSeries, AModelWithoutRuleParametersListsNothing)
{
    StationFixture station;
    BoxRecorder boxes;
    station.Configure("VQL320.INE", ModelText("VQ-L320", "00BF", "0.4", "2.1", {"0,1,1,P1,,1,-1,-1,0,0,0,1,0,9"}),
                      "VQ-L320", 0.4f);
    LoadModelDefinitions(6);
    SystemData().ListModified = 0;
    RecordingList list;
    ApplyParamRules(list);
    EXPECT_TRUE(list.rows.empty());
    // With no rule found one blank record is left, number 0 and value -1, and the list is not
    // marked as modified.
    ASSERT_EQ(Params().AutoCalcParams.size(), 1u);
    EXPECT_EQ(Params().AutoCalcParams[0].ParamNo, 0);
    EXPECT_EQ(Params().AutoCalcParams[0].Value, -1.0f);
    EXPECT_EQ(SystemData().ListModified, 0);
}

struct FormatCase {
    float increment;
    double value;
    const char* text;
};

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. The increment sets the number of
// decimals, so 0.5 shows whole numbers and 7.4 gives 7. 1.005 must give 1.01 although its binary
// value lies just below, and -0.04 loses its minus sign.
TEST(FormatAutoCalcValue, RoundsToTheIncrement)
{
    const FormatCase cases[] = {{0.1f, 5.333, "5.3"},   {0.1f, 2.25, "2.3"},  {0.01f, 1.005, "1.01"},
                                {0.001f, 1.0, "1.000"}, {1.0f, 2.5, "3"},     {1.0f, -2.5, "-3"},
                                {0.5f, 7.4, "7"},       {0.1f, -0.04, "0.0"}, {0.01f, 16.5, "16.50"}};
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatAutoCalcValue(c.increment, c.value), QLatin1String(c.text)) << c.increment << " " << c.value;
    }
}

TEST(InitAutoCalcParams, MakesTwentyOneRecords)
{
    InitAutoCalcParams();
    ASSERT_EQ(Params().AutoCalcParams.size(), 21u);
    EXPECT_EQ(Params().AutoCalcParams[0].Value, -1.0f);
    EXPECT_EQ(Params().AutoCalcParams[19].Value, -1.0f);
    EXPECT_EQ(Params().AutoCalcParams[20].ParamNo, 0);
}

}  // namespace
