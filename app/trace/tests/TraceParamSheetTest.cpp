// The trace parameter sheet's rows from a working table: the parameters the model
// defines in ascending order, present and new values, and the new values taken into
// the PC copy as updated values.
#include "app/trace/TraceParamSheet.h"

#include "app/core/SystemDataRecord.h"
#include "app/params/ListGridLook.h"
#include "app/params/ListRows.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "app/trace/testsupport/TraceSetupFixture.h"
#include "grid/GridModel.h"

#include <gtest/gtest.h>

namespace {

// Fixture for the sheet tests. It puts a grid and a "nothing changed yet" state on top of the
// trace set-up, so a flag or updated value seen after ShowTraceParamSheet was put there by that
// call.
class TraceParamSheetTest : public TraceSetupFixture {
protected:
    // The PC copy's updated values equal to the working values: nothing new yet.
    void Configure(const std::vector<int>& missing = {}, const QString& model = QStringLiteral("VQ-P399"))
    {
        // The base set-up must run first, because the values, flags and table touched below belong
        // to the station it configures.
        TraceSetupFixture::Configure(missing, model);
        SetupGridColumns(grid);
        // With Updated equal to Present, a working value counts as new only once a test changes
        // it.
        for (ParamValue& v : SystemData().StationParams[0].Values) {
            v.Updated = v.Present;
        }
        Params().ParamValid.assign(Params().ParamValid.size(), false);
        SystemData().ListModified = 0;
    }
    ParamValue& Value(int paramNo)
    {
        // The values lie in the order of the parameter definitions, so the number is turned into a
        // definition position first; at() throws if that position is outside the list.
        return SystemData().StationParams[0].Values.at(static_cast<std::size_t>(FindParamDefPosition(paramNo)));
    }
    float& WorkValue(int paramNo)
    {
        // Working rows run from Pr.520 without gaps, so Pr.531 is index 11. Writing here bypasses
        // the limits that SetTraceParam applies.
        return TraceState().TraceWorkParams.at(static_cast<std::size_t>(paramNo - 520)).Value;
    }

    GridModel grid;
};

TEST_F(TraceParamSheetTest, ListsTheTraceParametersTheModelDefines)
{
    Configure();
    ShowTraceParamSheet(grid, TraceState().TraceWorkParams);
    ASSERT_EQ(grid.MaxRows(), 17);
    for (int row = 1; row <= 17; ++row) {
        // Rows count from 1, so row 1 holds Pr.520 and row 17 holds Pr.536.
        EXPECT_EQ(RowParamNo(grid, row), 519 + row);
    }
    EXPECT_EQ(grid.Text(2, 1), QStringLiteral("Trace channel 1 source"));
    EXPECT_EQ(grid.Text(3, 1), QStringLiteral("1"));
    EXPECT_EQ(grid.Text(4, 1), QStringLiteral("9999"));

    Configure({535});
    ShowTraceParamSheet(grid, TraceState().TraceWorkParams);
    ASSERT_EQ(grid.MaxRows(), 16);
    for (int row = 1; row <= 16; ++row) {
        // A parameter the model lacks is left out altogether, not shown as a blank row.
        EXPECT_NE(RowParamNo(grid, row), 535);
    }
}

TEST_F(TraceParamSheetTest, ANewValueBecomesTheUpdatedValueOnlyWhenItDiffers)
{
    Configure();
    ShowTraceParamSheet(grid, TraceState().TraceWorkParams);
    EXPECT_EQ(SystemData().ListModified, 0);
    EXPECT_FALSE(Params().ParamValid[static_cast<std::size_t>(FindParamDefPosition(520))]);
    EXPECT_EQ(grid.Text(6, 1), QStringLiteral("9999"));

    // Pr.531 lands in grid row 531 - 519 = 12. Its neighbour Pr.530 must stay unmarked, which
    // shows that the marking goes by parameter.
    WorkValue(531) = 2.0f;
    ShowTraceParamSheet(grid, TraceState().TraceWorkParams);
    EXPECT_EQ(SystemData().ListModified, -1);
    EXPECT_TRUE(Params().ParamValid[static_cast<std::size_t>(FindParamDefPosition(531))]);
    EXPECT_FALSE(Params().ParamValid[static_cast<std::size_t>(FindParamDefPosition(530))]);
    EXPECT_FLOAT_EQ(Value(531).Updated, 2.0f);
    EXPECT_EQ(grid.Text(6, 12), QStringLiteral("2"));
}

TEST_F(TraceParamSheetTest, NoValueShowsAnEmptyCell)
{
    Configure();
    // -1 stands for "no value" in both columns: column 5 (present) comes from the PC copy and
    // column 6 (new) from the working table, so each is blanked on its own.
    Value(520).Present = -1.0f;
    WorkValue(521) = -1.0f;
    ShowTraceParamSheet(grid, TraceState().TraceWorkParams);
    EXPECT_EQ(grid.Text(5, 1), QString());
    EXPECT_EQ(grid.Text(6, 1), QStringLiteral("9999"));
    EXPECT_EQ(grid.Text(5, 2), QStringLiteral("9999"));
    EXPECT_EQ(grid.Text(6, 2), QString());
}

TEST_F(TraceParamSheetTest, AnotherSeriesGivesAnEmptySheetAndNoStationLeavesItAlone)
{
    Configure();
    ShowTraceParamSheet(grid, TraceState().TraceWorkParams);
    ASSERT_EQ(grid.MaxRows(), 17);
    // Without a configured station the call returns before it touches the grid, so the 17 rows
    // from the earlier call remain.
    SystemData().CurrentStation = 5;  // not configured
    ShowTraceParamSheet(grid, TraceState().TraceWorkParams);
    EXPECT_EQ(grid.MaxRows(), 17);

    Configure({}, QStringLiteral("VQ-M499"));
    ShowTraceParamSheet(grid, TraceState().TraceWorkParams);
    EXPECT_EQ(grid.MaxRows(), 0);
}

}  // namespace
