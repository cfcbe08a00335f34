// The typed answer rows of the basic settings by row and model code, at both bounds
// of each, with what a refused entry leaves behind.
#include "app/views/BasicRowCheck.h"

#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/testsupport/BasicModel.h"
#include "app/params/testsupport/FakeBasicView.h"

#include <gtest/gtest.h>

namespace {

// Model names of the series and the hexadecimal model codes of the cases.
struct Model {
    const char* name;
    const char* code;
};

// The number in a constant's name is its code read as hexadecimal: 0F51 is 15*256 + 81 = 3921, and
// 00BF is 191. The first two share the name VQ-K340, so the code alone tells them apart.
constexpr Model k14{"VQ-K340", "000E"};
constexpr Model k3921{"VQ-K340", "0F51"};
constexpr Model k37{"VQ-P320", "0025"};
constexpr Model k245{"VQ-M320", "00F5"};
constexpr Model k69{"VQ-R320", "0045"};
constexpr Model k85{"VQ-N320", "0055"};
constexpr Model k170{"VQ-M320J", "00AA"};
constexpr Model k191{"VQ-L320", "00BF"};

constexpr auto A = BasicRowResult::Accepted;
constexpr auto O = BasicRowResult::OutOfRange;
constexpr auto R = BasicRowResult::Refused;

class BasicRowCheckTest : public ::testing::Test {
protected:
    // Sets up the model afresh and empties the grid, so a cell left by one case cannot pass for
    // the result of the next. Labels and recorded boxes stay: a loop that counts boxes has to
    // clear them itself.
    void Use(const Model& m, float capacity = 3.7f)
    {
        model.Configure(QString::fromLatin1(m.name), m.code, capacity);
        view.grid.ClearBlock({1, 1, 3, 13});
    }
    BasicSetting& Edit() { return SystemData().BasicEdit.at(0); }

    BasicModel model;
    FakeBasicView view;
    BoxRecorder boxes;
};

TEST_F(BasicRowCheckTest, RowsByModelCodeAtTheirBounds)
{
    struct Case {
        Model model;
        int row;
        const char* text;
        BasicRowResult result;
        const char* cell;  // the cell after an accepted entry
    };
    // Digits past a cell's decimals are cut, not rounded: 2.555 gives 2.55 and 10.129 gives 10.12.
    // On row 2 the cut digits do not count against the bound either: 55.009 is accepted as 55.00
    // with 00BF, while 55.01 is refused with 00F5. Code 0045 takes 3.7, also the capacity Use
    // passes, and refuses 3.71. Row 2 refuses 9999 with 000E, 0045 and 00BF, though row 8 accepts
    // it with 00BF.
    const Case cases[] = {
        {k14, 2, "3600", A, "3600"},     {k14, 2, "3600.01", O, ""},      {k3921, 2, "0", A, "0"},
        {k14, 2, "9999", O, ""},         {k37, 2, "0.4", A, "0.40"},      {k37, 2, "0.39", O, ""},
        {k37, 2, "55", A, "55.00"},      {k245, 2, "55.01", O, ""},       {k69, 2, "0.1", A, "0.10"},
        {k69, 2, "3.7", A, "3.70"},      {k69, 2, "3.71", O, ""},         {k69, 2, "9999", O, ""},
        {k85, 2, "3.7", A, "3.70"},      {k170, 2, "3.8", O, ""},         {k85, 2, "0.1", A, "0.10"},
        {k191, 2, "0.4", A, "0.40"},     {k191, 2, "55.009", A, "55.00"}, {k191, 2, "9999", O, ""},
        {k191, 2, "0.39", O, ""},        {k191, 3, "4.0", A, "4.0"},      {k191, 3, "3", O, ""},
        {k191, 3, "8", O, ""},           {k37, 3, "2", A, "2"},           {k191, 3, "6", A, "6"},
        {k191, 4, "120", A, "120"},      {k191, 4, "120.01", O, ""},      {k191, 4, "50", A, "50"},
        {k191, 4, "49.9", O, ""},        {k37, 4, "20", A, "20"},         {k37, 4, "200", A, "200"},
        {k37, 4, "19.99", O, ""},        {k37, 4, "200.1", O, ""},        {k191, 5, "500", A, "500.00"},
        {k191, 5, "500.01", O, ""},      {k191, 5, "2.555", A, "2.55"},   {k191, 6, "1000", A, "1000"},
        {k191, 6, "1000.5", O, ""},      {k191, 6, "0", A, "0"},          {k37, 8, "3600", A, "3600"},
        {k37, 8, "3601", O, ""},         {k191, 8, "9999", A, "9999"},    {k191, 8, "10000", O, ""},
        {k191, 9, "10.129", A, "10.12"}, {k191, 9, "3600", A, "3600.00"}, {k191, 10, "3600.01", O, ""},
        {k191, 10, "0", A, "0.00"},
    };
    for (const Case& c : cases) {
        Use(c.model);
        EXPECT_EQ(ValidateBasicRow(view, c.row, QString::fromLatin1(c.text)), c.result)
            << c.model.code << " row " << c.row << " " << c.text;
        EXPECT_EQ(view.grid.Text(2, c.row), QString::fromLatin1(c.cell)) << c.model.code << " row " << c.row;
        ASSERT_EQ(boxes.boxes.size(), c.result == O ? 1u : 0u) << c.model.code << " row " << c.row << " " << c.text;
        // Boxes pile up until cleared; without this the next out-of-range case would find two and
        // fail the count above.
        boxes.boxes.clear();
    }
}

// A pasted text in a number form the numeric test reads is stored with that value.
TEST_F(BasicRowCheckTest, HexadecimalAndExponentFormsCountByTheirValue)
{
    struct Case {
        Model model;
        int row;
        const char* text;
        BasicRowResult result;
        float stored;
    };
    // &H marks hexadecimal, &O octal and d a power of ten: &H10 is 16, &O100 is 64, 1d2 is 100.
    // The bounds apply to that value, so 1d3, being 1000, is refused on row 4, whose upper bound
    // is 120 with this code, and &H5 is refused as 5 poles.
    const Case cases[] = {
        {k14, 2, "&H10", A, 16.0f},   {k191, 8, "&H10", A, 16.0f}, {k191, 6, "1d2", A, 100.0f},
        {k191, 3, "&H4", A, 4.0f},    {k191, 3, "&H5", O, -1.0f},  {k191, 5, "&H10", A, 16.0f},
        {k191, 4, "&O100", A, 64.0f}, {k191, 4, "1d3", O, -1.0f},
    };
    for (const Case& c : cases) {
        Use(c.model);
        EXPECT_EQ(ValidateBasicRow(view, c.row, QString::fromLatin1(c.text)), c.result) << c.row << " " << c.text;
        const BasicSetting& b = Edit();
        // MotorPoles reads 255 without an answer where the other fields read -1, so it is mapped
        // to -1 to fit the one expected value; otherwise the refused &H5 would compare as 255.
        const float stored = c.row == 2   ? b.MotorCapacity
                             : c.row == 3 ? (b.MotorPoles == 255 ? -1.0f : static_cast<float>(b.MotorPoles))
                             : c.row == 4 ? b.RatedFrequency
                             : c.row == 5 ? b.RatedCurrent
                             : c.row == 6 ? b.RatedVoltage
                                          : static_cast<float>(b.MaxSpeed);
        EXPECT_FLOAT_EQ(stored, c.stored) << c.row << " " << c.text;
        boxes.boxes.clear();
    }
    // Left from the second case: the label shows the value 16, not the typed &H10, and the later
    // cases are on other rows.
    EXPECT_EQ(view.labels[BasicLabel::Speed], QStringLiteral("16"));
}

TEST_F(BasicRowCheckTest, SpeedUpTo7200WithTheHighSpeedIpmMotor)
{
    Use(k37);
    // With this motor the upper bound of row 8 is 7200 for code 0025; the table above has 3601
    // refused for the same code without it.
    Edit().ApplyMotor = 6;
    EXPECT_EQ(ValidateBasicRow(view, 8, QStringLiteral("7200")), A);
    EXPECT_EQ(Edit().MaxSpeed, 7200);
    EXPECT_EQ(view.labels[BasicLabel::Speed], QStringLiteral("7200"));
    EXPECT_EQ(ValidateBasicRow(view, 8, QStringLiteral("7201")), O);
    // A refused speed wipes the stored answer and its label, unlike row 2, where an out-of-range
    // entry leaves both as they were.
    EXPECT_EQ(Edit().MaxSpeed, -1);
    EXPECT_EQ(view.labels[BasicLabel::Speed], QString());
}

TEST_F(BasicRowCheckTest, AcceptedAnswersGoIntoTheEditCopyAndTheLabels)
{
    Use(k191);
    struct Case {
        int row;
        const char* text;
        BasicLabel label;
        const char* shown;
    };
    const Case cases[] = {{2, "2.2", BasicLabel::Kw, "2.20kW"},          {3, "4.0", BasicLabel::Poles, "4.0P"},
                          {6, "200", BasicLabel::Voltage, "AC200V"},     {8, "1800", BasicLabel::Speed, "1800"},
                          {9, "10.129", BasicLabel::AccelTime, "10.12"}, {10, "5", BasicLabel::DecelTime, "5.00"}};
    // Use is not called between the cases, so the answers gather in one edit copy. The checks
    // after the loop would then notice a row that wrote over another's field.
    for (const Case& c : cases) {
        EXPECT_EQ(ValidateBasicRow(view, c.row, QString::fromLatin1(c.text)), A) << c.row;
        EXPECT_EQ(view.labels[c.label], QString::fromLatin1(c.shown)) << c.row;
    }
    EXPECT_FLOAT_EQ(Edit().MotorCapacity, 2.2f);
    EXPECT_EQ(Edit().MotorPoles, 4);
    EXPECT_FLOAT_EQ(Edit().RatedVoltage, 200.0f);
    EXPECT_EQ(Edit().MaxSpeed, 1800);
    EXPECT_FLOAT_EQ(Edit().AccelTime, 10.12f);
    EXPECT_FLOAT_EQ(Edit().DecelTime, 5.0f);

    // Out of range keeps the stored answer.
    EXPECT_EQ(ValidateBasicRow(view, 2, QStringLiteral("9999")), O);
    EXPECT_FLOAT_EQ(Edit().MotorCapacity, 2.2f);
    EXPECT_EQ(view.labels[BasicLabel::Kw], QStringLiteral("2.20kW"));
    // One box in all, so the six accepted answers gave no message.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, QStringLiteral("The setting value is out of range."));
}

TEST_F(BasicRowCheckTest, TextThatIsNoNumberClearsTheRowWithoutAMessageButSpeedIsOutOfRange)
{
    Use(k191);
    // Both rows need an answer first, or the checks for emptied fields below would pass without
    // anything having been cleared.
    ASSERT_EQ(ValidateBasicRow(view, 2, QStringLiteral("2.2")), A);
    ASSERT_EQ(ValidateBasicRow(view, 8, QStringLiteral("1800")), A);
    EXPECT_EQ(ValidateBasicRow(view, 2, QStringLiteral("2.2x")), R);
    EXPECT_EQ(view.grid.Text(2, 2), QString());
    EXPECT_FLOAT_EQ(Edit().MotorCapacity, -1.0f);
    EXPECT_EQ(view.labels[BasicLabel::Kw], QString());
    EXPECT_TRUE(boxes.boxes.empty());

    // On row 8 a text that is no number is handled like a value beyond the bound, message
    // included. The count of one box holds because 2.2x gave none.
    EXPECT_EQ(ValidateBasicRow(view, 8, QStringLiteral("1,8")), O);
    EXPECT_EQ(Edit().MaxSpeed, -1);
    EXPECT_EQ(view.labels[BasicLabel::Speed], QString());
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(BasicRowCheckTest, EmptyRowsNoStationAndDialogRows)
{
    Use(k191);
    EXPECT_EQ(ValidateBasicRow(view, 1, QString()), R);
    EXPECT_EQ(ValidateBasicRow(view, 1, QStringLiteral("Anything")), A);
    EXPECT_EQ(ValidateBasicRow(view, 12, QStringLiteral("Lift,FWD")), A);
    SystemData().CurrentStation = 5;
    EXPECT_EQ(ValidateBasicRow(view, 2, QStringLiteral("2.2")), R);
    // Put back ahead of the ASSERT, which leaves the test on a failure and would skip a later
    // reset.
    SystemData().CurrentStation = 0;
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].message, QStringLiteral("There are data that is not defined."));
    EXPECT_EQ(boxes.boxes[1].message, QStringLiteral("The content of the system data is wrong."));
    EXPECT_EQ(view.grid.Text(2, 2), QString());
}

TEST_F(BasicRowCheckTest, ARowWhoseParameterTheModelLacksIsEmptied)
{
    for (const int row : {2, 5, 9, 10}) {
        // The parameter behind each row: 80 for row 2, 9 for row 5, and row - 2 for the others, so
        // 7 for row 9 and 8 for row 10.
        const int lacking = row == 2 ? 80 : row == 5 ? 9 : row - 2;
        std::vector<std::string> records;
        for (const std::string& r : kBasicRecords) {
            // rfind from position 0 matches at the beginning of the record only. The closing comma
            // matters: without it, dropping parameter 8 would drop 80 as well.
            if (r.rfind("0," + std::to_string(lacking) + ",", 0) != 0) {
                records.push_back(r);
            }
        }
        model.Configure(QStringLiteral("VQ-L320"), "00BF", 3.7f, records);
        // The cell and the capacity get a value first so that clearing them can be seen. The
        // capacity goes to -1 for row 2 alone; a parameter lacking on another row must leave it at
        // 1.
        view.grid.SetText(2, row, QStringLiteral("1"));
        Edit().MotorCapacity = 1.0f;
        EXPECT_EQ(ValidateBasicRow(view, row, QStringLiteral("1")), R) << row;
        EXPECT_EQ(view.grid.Text(2, row), QString()) << row;
        EXPECT_FLOAT_EQ(Edit().MotorCapacity, row == 2 ? -1.0f : 1.0f) << row;
        ASSERT_EQ(boxes.boxes.size(), 1u) << row;
        EXPECT_EQ(boxes.boxes[0].message, QStringLiteral("Parameter isn't be found."));
        boxes.boxes.clear();
    }
}

TEST_F(BasicRowCheckTest, ParamRangeWithASingleValueRange)
{
    Use(k191);
    // The range check by itself accepts 9999 for parameter 80, while ValidateBasicRow refuses the
    // same text on row 2.
    const ParamRangeCheck special = CheckParamRange(80, QStringLiteral("9999"));
    EXPECT_TRUE(special.Defined);
    EXPECT_TRUE(special.InRange);
    EXPECT_EQ(special.Formatted, QStringLiteral("9999"));
    // 56 lies between the upper bound of 55 and the single value 9999: the two ranges must not be
    // read as one.
    const ParamRangeCheck between = CheckParamRange(80, QStringLiteral("56"));
    EXPECT_FALSE(between.InRange);
    const ParamRangeCheck time = CheckParamRange(7, QStringLiteral("1.239"));
    EXPECT_EQ(time.Formatted, QStringLiteral("1.23"));
    EXPECT_FALSE(CheckParamRange(99, QStringLiteral("1")).Defined);
}

}  // namespace
