// Both basic-settings windows together: Confirm in window 1 opens window 2 with the
// computed rows, a later Confirm refills it, also after window 1 was closed and
// opened again while window 2 stayed, and "Pre. page" brings window 1 back.
#include "app/views/frmAutoSet2.h"

#include "app/core/ConstantTables.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "app/params/testsupport/BasicModel.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/views/frmAutoSet1.h"
#include "grid/GridModel.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Each test drives both windows through hooks, which take the place of the code that would open
// and refill window 2. The station data and Params() are shared by the whole program, so SetUp
// puts them back to known values before every test.
class BasicWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.Configure(QStringLiteral("VQ-L320"), "00BF", 3.7f);
        BuildConstantTables();
        BasicSetting& b = SystemData().StationParams[0].Basic;
        b = BasicSetting{0, 3.7f, 4, 60.0f, 14.5f, 200.0f, 1, 1800, 5.0f, 10.0f, 0, 0, 1, 0};
        // 0 says that window 2 holds no rows yet; a flag left at -1 by an earlier test would give
        // a wrong start.
        Params().BasicListLoaded = 0;
        // Window 2 is built on the first call only. A later call leaves the existing window as it
        // is, so new rows reach it only through RecalculateSecond.
        hooks.ShowSecondWindow = [this] {
            if (!second) {
                second = std::make_unique<frmAutoSet2>(ListFormContext{panel, {}}, [this] { ++firstShown; });
            }
        };
        // Dereferences second without a check, so it may run only while window 2 exists.
        hooks.RecalculateSecond = [this] { second->Recalculate(); };
    }
    std::unique_ptr<frmAutoSet1> OpenFirst()
    {
        auto first = std::make_unique<frmAutoSet1>(hooks);
        first->Activate();
        return first;
    }
    // The row of `paramNo` in window 2, 0 when it has none.
    int RowOf(int paramNo)
    {
        // Grid rows count from 1, which leaves 0 free to mean not found. Column 1 holds the
        // parameter number as text.
        GridModel& grid = second->Grid();
        for (int row = 1; row <= grid.MaxRows(); ++row) {
            if (grid.Text(1, row) == QString::number(paramNo)) {
                return row;
            }
        }
        return 0;
    }
    ParamValue& Value(int paramNo)
    {
        // Values are stored in the order of the parameter definitions, not by number. A negative
        // position would become a huge index, which at() rejects by throwing.
        return SystemData().StationParams[0].Values.at(static_cast<std::size_t>(FindParamDefPosition(paramNo)));
    }

    BasicModel model;
    FakePanel panel;
    BasicSettingsHooks hooks;
    std::unique_ptr<frmAutoSet2> second;
    BoxRecorder boxes;
    int firstShown = 0;
};

TEST_F(BasicWindowsTest, ConfirmOpensWindowTwoWithTheComputedRows)
{
    auto first = OpenFirst();
    ASSERT_TRUE(first->Confirm());
    ASSERT_TRUE(second);
    EXPECT_EQ(Params().BasicListLoaded, -1);
    EXPECT_EQ(second->windowTitle(), QStringLiteral("Basic Settings 2"));
    ASSERT_GT(RowOf(78), 0);
    EXPECT_EQ(second->Grid().Text(6, RowOf(78)), QStringLiteral("1"));
    EXPECT_FLOAT_EQ(Value(78).Updated, 1.0f);
    EXPECT_EQ(SystemData().ListModified, -1);
    // The click runs the callback given to window 2 when it was built, which here only counts.
    second->PreviousPage().click();
    EXPECT_EQ(firstShown, 1);
}

TEST_F(BasicWindowsTest, AnUnsetAnswerGivesAnEmptyCellAndNoValue)
{
    SystemData().StationParams[0].Basic.Rotation = 255;
    // An old value is put in first, so that the -1 expected below proves Confirm cleared it.
    Value(78).Updated = 2.0f;
    auto first = OpenFirst();
    first->SpecGrid().SetText(2, 12, QStringLiteral("Horizontal,FWD"));
    // 255 marks the unset answer. It is written after the cell text, so the record Confirm works
    // from is unset although the cell shows something.
    SystemData().BasicEdit[0].Rotation = 255;
    ASSERT_TRUE(first->Confirm());
    ASSERT_GT(RowOf(78), 0);
    EXPECT_EQ(second->Grid().Text(6, RowOf(78)), QString());
    EXPECT_FLOAT_EQ(Value(78).Updated, -1.0f);
}

TEST_F(BasicWindowsTest, WindowOneClosedAndOpenedAgainStillRefillsWindowTwo)
{
    auto first = OpenFirst();
    ASSERT_TRUE(first->Confirm());
    // Window 1 must be gone before the next is built; assigning alone would construct the new one
    // while the old still lived.
    first.reset();
    first = OpenFirst();
    EXPECT_EQ(Params().BasicListLoaded, -1);
    // The first Confirm gave 1 for Pr.78, so a 2 in the row can come only from a refill.
    SystemData().BasicEdit[0].Rotation = 2;
    ASSERT_TRUE(first->Confirm());
    EXPECT_EQ(second->Grid().Text(6, RowOf(78)), QStringLiteral("2"));
    EXPECT_FLOAT_EQ(Value(78).Updated, 2.0f);
    // The flag follows the life of window 2: closing window 1 left it at -1, destroying window 2
    // returns it to 0.
    second.reset();
    EXPECT_EQ(Params().BasicListLoaded, 0);
}

}  // namespace
