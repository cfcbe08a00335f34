// A list window after a station change: closed without a configured station, values
// only while the model identity matches, rebuilt when it does not; the increment
// column of the time parameters following Pr.21.
#include "app/params/ListRefresh.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/AccDecIncrement.h"
#include "app/params/ListFill.h"
#include "app/params/ListIdentity.h"
#include "app/params/ListRows.h"
#include "app/params/ParamRecord.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/params/testsupport/ListModel.h"

#include <gtest/gtest.h>

namespace {

// Drives RefreshListForStation and CheckAccDecIncrement on a filled list and reads the results
// back from the grid, the fake window and the recorded boxes. SetUp has to configure the model
// before FillList, which builds the rows from it, and sets the readiness hook before the fill.
// Station data and parameter state are global, so a test that moves the current station puts it
// back and TearDown clears Pr21Value.
class ListRefreshTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.Configure();
        SetupGridColumns(window.grid);
        window.hooks.SetUiReady = [this](int ready) { readiness.push_back(ready); };
        FillList(window, true);
    }
    void TearDown() override { Params().Pr21Value = 0; }
    ListModelFixture model;
    FakeListWindow window;
    BoxRecorder boxes;
    std::vector<int> readiness;
};

TEST_F(ListRefreshTest, ValuesOnlyWhileTheIdentityMatchesElseRebuilt)
{
    // Marks the name cell: a refresh of values alone leaves this text, while a rebuild writes the
    // model's name over it.
    window.grid.SetText(2, 1, "kept name");
    model.Value(1).Present = 33;
    RefreshListForStation(window);
    EXPECT_EQ(window.grid.Text(5, 1), QStringLiteral("33.00"));
    EXPECT_EQ(window.grid.Text(2, 1), QStringLiteral("kept name"));
    EXPECT_EQ(readiness, (std::vector<int>{0, -1}));

    // With its identity cleared the list no longer counts as the station's, so the same call now
    // rebuilds the rows.
    ClearListIdentity(QStringLiteral("1"));
    RefreshListForStation(window);
    EXPECT_EQ(window.grid.Text(2, 1), QStringLiteral("Maximum frequency"));
    EXPECT_EQ(ListMatchesStation(1, 0), -1);
    EXPECT_TRUE(boxes.boxes.empty());

    // Station 3 is not configured. The refresh reports it in one box and still ends with readiness
    // at -1.
    SystemData().CurrentStation = 3;
    RefreshListForStation(window);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(readiness.back(), -1);
    SystemData().CurrentStation = 0;
}

TEST_F(ListRefreshTest, NoStationConfiguredClosesTheWindowWithoutAsking)
{
    // Pending changes are flagged, yet the window closes without a question and the flag is
    // dropped.
    SystemData().ListModified = -1;
    SystemData().StationTable = SystemHeader();
    BuildConfiguredStationList();
    RefreshListForStation(window);
    EXPECT_TRUE(window.closed);
    EXPECT_EQ(SystemData().ListModified, 0);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ListRefreshTest, TheTimeIncrementFollowsPr21)
{
    // The model starts with Pr.1, 5, 6 and 7, which puts Pr.7 in row 4 and Pr.8 below it.
    const int row7 = 4;
    ASSERT_EQ(RowParamNo(window.grid, row7), 7);
    EXPECT_TRUE(CheckAccDecIncrement(window, 1.0f));
    EXPECT_EQ(Params().Pr21Value, 1);
    EXPECT_EQ(window.grid.Text(3, row7), QStringLiteral("0.01s"));
    EXPECT_EQ(window.grid.Text(3, row7 + 1), QStringLiteral("0.01s"));
    EXPECT_FALSE(CheckAccDecIncrement(window, 1.0f));
    // Without a second argument the check takes Pr.21 from the station's present value.
    model.Value(21).Present = 0;
    EXPECT_TRUE(CheckAccDecIncrement(window));
    EXPECT_EQ(Params().Pr21Value, 0);
    EXPECT_EQ(window.grid.Text(3, row7), QStringLiteral("0.1s"));

    SystemData().StationTable.Station[0].ModelName.Assign(QStringLiteral("VQ-N320"));
    Params().Pr21Value = 1;
    // For this model name Pr21Value goes back to 0 but the cell is not rewritten, so the x stays.
    window.grid.SetText(3, row7, "x");
    EXPECT_TRUE(CheckAccDecIncrement(window, 1.0f));
    EXPECT_EQ(Params().Pr21Value, 0);
    EXPECT_EQ(window.grid.Text(3, row7), QStringLiteral("x"));
}

}  // namespace
