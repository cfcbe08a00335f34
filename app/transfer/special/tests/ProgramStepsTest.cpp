/*
 * Checks the program step functions from typed text to stored steps and list markers. Two plain
 * tests cover pure text conversions, while the fixture's tests first configure a list model that
 * has Pr.200 added and a recorder for message boxes. They set values through the model or fill a
 * StepPage, call one function and then read the result, the model data or the grid. Page and
 * ProgramUpdated indices start at 0, so index 0 belongs to step 1 and Pr.201.
 */
#include "app/transfer/special/ProgramSteps.h"
#include "app/core/ReferenceData.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/testsupport/ListModel.h"
#include "grid/GridModel.h"

#include <gtest/gtest.h>

namespace {

class ProgramStepsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<std::string> records = kListRecords;
        // Goes into a copy, so the shared record list stays as it is; the copy must hold at least
        // eight records for this position to be valid.
        records.insert(records.begin() + 8, "0,200,1200,Program time unit,,1,-1,-1,1,1,0,1,0,3");
        model.Configure(records);
    }
    ListModelFixture model;
    BoxRecorder boxes;
};

TEST(ProgramStepTexts, TimeUnitsFollowPr200)
{
    struct Case {
        int mode;
        bool known;
        int first;
        int second;
    };
    // Modes 0 and 2 share one pair of texts, 1 and 3 the other; an unknown mode returns false and
    // the zeros remain.
    for (const Case& c : {Case{0, true, 1317, 1307}, Case{1, true, 1318, 1317}, Case{2, true, 1317, 1307},
                          Case{3, true, 1318, 1317}, Case{4, false, 0, 0}, Case{-1, false, 0, 0}}) {
        int first = 0;
        int second = 0;
        EXPECT_EQ(TimeUnitTexts(c.mode, first, second), c.known) << c.mode;
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

TEST(ProgramStepTexts, FrequencyEntriesTakeTheirLeadingNumber)
{
    // A second point or a letter ends the number; text without a leading number becomes "0", but
    // empty text stays empty.
    const std::vector<std::pair<QString, QString>> cases = {{"1.2.3", "1.2"}, {".", "0"},   {"12", "12"},
                                                            {"", ""},         {"abc", "0"}, {"7x", "7"}};
    for (const auto& [typed, taken] : cases) {
        EXPECT_EQ(FrequencyEntry(typed), taken) << typed.toStdString();
    }
    EXPECT_TRUE(SecondPartInRange(QStringLiteral("59")));
    EXPECT_FALSE(SecondPartInRange(QStringLiteral("60")));
}

TEST_F(ProgramStepsTest, TimeModeIsThePresentValueOrTheFactorySetting)
{
    model.Value(200).Present = kNoValue;
    EXPECT_EQ(ReadTimeMode(), 1);
    model.Value(200).Present = 2.0f;
    EXPECT_EQ(ReadTimeMode(), 2);
    // Station 9 yields mode 0, and the three reads together show exactly one box.
    SystemData().CurrentStation = 9;
    EXPECT_EQ(ReadTimeMode(), 0);
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(ProgramStepsTest, FrequencyIsCutToItsIncrementAndCheckedAgainstTheRanges)
{
    struct Case {
        const char* text;
        int paramNo;
        bool accepted;
        const char* formatted;
    };
    // Surplus decimals are cut, not rounded: 1.239 becomes 1.23. The refused 500 is still
    // formatted, whereas Pr.230 gets no text.
    for (const Case& c : {Case{"60", 201, true, "60.00"}, Case{"1.239", 202, true, "1.23"},
                          Case{"500", 201, false, "500.00"}, Case{"60", 230, false, ""}}) {
        const FrequencyCheck check = CheckProgramFrequency(QString::fromLatin1(c.text), c.paramNo);
        EXPECT_EQ(check.Accepted, c.accepted) << c.text;
        EXPECT_EQ(check.Formatted, QString::fromLatin1(c.formatted)) << c.text;
    }
    // ParamDefs is indexed one above the found position, unlike ExtraValues. With RangeCheck at 1
    // the 500 refused above is accepted.
    Params().ParamDefs[static_cast<std::size_t>(FindParamDefPosition(201)) + 1].RangeCheck = 1;
    EXPECT_TRUE(CheckProgramFrequency(QStringLiteral("500"), 201).Accepted);
}

TEST_F(ProgramStepsTest, PartlyFilledStepsAreListed)
{
    StepPage page{};
    page[0] = {DirectionText(1), "60.00", "1", "30"};
    page[1] = {DirectionText(0), "", "", ""};
    // Lacks direction and first time part; wholly empty steps are not listed.
    page[29] = {"", "10", "", "5"};
    const std::vector<IncompleteStep> steps = CollectIncompleteSteps(page);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].Step, 2);
    // The flags mark the cells that are filled, not the missing ones.
    EXPECT_TRUE(steps[0].Direction);
    EXPECT_FALSE(steps[0].Frequency || steps[0].TimeInt || steps[0].TimeDec);
    EXPECT_EQ(steps[1].Step, 30);
    EXPECT_TRUE(steps[1].Frequency && steps[1].TimeDec);
}

TEST_F(ProgramStepsTest, StoringWritesTheStepsAndTheirParameterEntries)
{
    // A pending value on a step left empty, which storing must clear.
    model.Value(202).Updated = 4.0f;
    StepPage page{};
    // The 60 is stored as typed: storing does not apply the limit of SecondPartInRange.
    page[0] = {DirectionText(2), "60.00", "1", "60"};
    ASSERT_TRUE(StoreProgramSteps(page));
    const ProgramStep& first = model.Data().ProgramUpdated[0];
    EXPECT_EQ(first.Direction, 2);
    EXPECT_EQ(first.Frequency, 60.0f);
    EXPECT_EQ(first.TimeInt, 1);
    EXPECT_EQ(first.TimeDec, 60);
    const auto& extra = model.Data().ExtraValues.at(static_cast<std::size_t>(FindParamDefPosition(201))).Value;
    // Odd indices 1 to 7 hold direction, frequency and both time parts.
    EXPECT_EQ(extra[1], 2.0f);
    EXPECT_EQ(extra[3], 60.0f);
    EXPECT_EQ(extra[5], 1.0f);
    EXPECT_EQ(extra[7], 60.0f);
    const ProgramStep& second = model.Data().ProgramUpdated[1];
    // An empty step is stored too, with 255 as its direction code.
    EXPECT_EQ(second.Direction, 255);
    EXPECT_EQ(second.Frequency, kNoValue);
    EXPECT_EQ(second.TimeInt, -1);
    EXPECT_EQ(model.Value(202).Updated, kNoValue);
}

TEST_F(ProgramStepsTest, PresentStepsWithoutDirectionShowNothing)
{
    ProgramStep step;
    step.Frequency = 30.0f;
    step.TimeInt = 2;
    EXPECT_EQ(PresentCells(step).Frequency, QString());
    step.Direction = 1;
    const StepCells cells = PresentCells(step);
    EXPECT_EQ(cells.Direction, QStringLiteral("  FWD"));
    EXPECT_EQ(cells.Frequency, QStringLiteral("30"));
    // DirectionCode accepts the shown text with its leading blanks.
    EXPECT_EQ(DirectionCode(cells.Direction), 1);
    EXPECT_EQ(DirectionCode(QString()), 255);
}

TEST_F(ProgramStepsTest, AllListMarkersFollowThePendingSteps)
{
    GridModel grid;
    grid.SetMaxCols(6);
    grid.SetMaxRows(4);
    const std::array<int, 4> numbers{199, 201, 202, 240};
    for (int r = 1; r <= 4; ++r) {
        grid.SetText(1, r, QString::number(numbers[static_cast<std::size_t>(r - 1)]));
        grid.SetText(5, r, QStringLiteral("x"));
    }
    // Step 1 has a direction, so the row of Pr.201 gets the changed text; 255 blanks that of
    // Pr.202. Rows 199 and 240 keep their "x".
    model.Data().ProgramUpdated[0].Direction = 1;
    model.Data().ProgramUpdated[1].Direction = 255;
    MarkAllListRows(grid);
    EXPECT_EQ(grid.Text(5, 1), QStringLiteral("x"));
    EXPECT_EQ(grid.Text(5, 2), References().ChangedText);
    EXPECT_EQ(grid.Text(5, 3), QString());
    EXPECT_EQ(grid.Text(5, 4), QStringLiteral("x"));
}

}  // namespace
