// The individual list windows on the offscreen platform: rows from the station's
// list, a value typed into an empty trailing row neither stored nor left on screen
// (the cursor held once), and a station change rebuilding the rows from that
// station's list.
#include "app/views/frmKobetulist.h"

#include "ListWindowTesting.h"
#include "app/core/ConfiguredStations.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/IndividualLists.h"
#include "app/params/ListRows.h"
#include "app/params/testsupport/ListModel.h"
#include "grid/GridModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

IndividualList ListOf(const std::vector<int>& numbers)
{
    IndividualList list;
    list.fill(-1);
    std::copy(numbers.begin(), numbers.end(), list.begin());
    return list;
}

class frmKobetulistTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.Configure();
        SystemData().ListModified = 0;
    }
    ListModelFixture model;
    FakePanel panel;
    BoxRecorder boxes;
};

// As the all list, an individual list opens on its first row: the setting area shows
// that parameter and its range before anything is clicked.
TEST_F(frmKobetulistTest, OpensWithItsFirstRowCurrent)
{
    model.Data().Kobetu1 = ListOf({7, 1});
    frmKobetulist1 list({panel, {}});
    EXPECT_EQ(list.Grid().ActiveRow(), 1);
    EXPECT_EQ(panel.paramNo, QStringLiteral("7"));
    EXPECT_FALSE(panel.range.isEmpty());
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(frmKobetulistTest, AValueInAnEmptyRowIsClearedAndHoldsTheCursorOnce)
{
    model.Data().Kobetu1 = ListOf({7, 4});
    frmKobetulist1 list({panel, {}});
    list.resize(800, 400);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    EXPECT_EQ(list.WindowKind(), 3);
    EXPECT_EQ(list.Kind(), ListKind::Individual1);
    GridModel& grid = list.Grid();
    ASSERT_EQ(grid.MaxRows(), 2);
    EXPECT_EQ(RowParamNo(grid, 1), 7);
    EXPECT_EQ(RowParamNo(grid, 2), -1);

    const ParamValue before = model.Value(7);
    SelectUpdatedCell(grid, 2);
    ASSERT_TRUE(TypeIntoActiveCell(list.View(0), QStringLiteral("12")));
    EXPECT_EQ(grid.Text(6, 2), QString());
    EXPECT_EQ(list.LastEntryValid(), 0);
    EXPECT_FLOAT_EQ(model.Value(7).Updated, before.Updated);
    EXPECT_EQ(SystemData().ListModified, 0);

    QTest::keyClick(&list.View(0), Qt::Key_Up);
    EXPECT_EQ(grid.ActiveRow(), 2);
    QTest::keyClick(&list.View(0), Qt::Key_Up);
    EXPECT_EQ(grid.ActiveRow(), 1);
    EXPECT_EQ(panel.paramNo, QStringLiteral("7"));

    ASSERT_TRUE(TypeIntoActiveCell(list.View(0), QStringLiteral("12")));
    EXPECT_FLOAT_EQ(model.Value(7).Updated, 12.0f);
    EXPECT_EQ(list.LastEntryValid(), -1);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(frmKobetulistTest, AnEmptyListHasNoRowsAndAStationChangeRebuildsFromItsList)
{
    model.Data().Kobetu2 = ListOf({});
    SystemData().StationTable.Station[1] = SystemData().StationTable.Station[0];
    BuildConfiguredStationList();
    BuildStationParamData(SystemData().ConfiguredCount);
    SystemData().StationParams.at(1).Kobetu2 = ListOf({79, 1, 906});

    frmKobetulist2 list({panel, {}});
    list.show();
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    EXPECT_EQ(list.WindowKind(), 4);
    EXPECT_EQ(list.Grid().MaxRows(), 0);
    EXPECT_FALSE(panel.enabled);
    EXPECT_TRUE(panel.paramNo.isEmpty());

    SelectCurrentStation(1);
    ASSERT_EQ(list.Grid().MaxRows(), 3);
    EXPECT_EQ(RowParamNo(list.Grid(), 1), 79);
    EXPECT_EQ(RowParamNo(list.Grid(), 2), 906);
    EXPECT_EQ(RowParamNo(list.Grid(), 3), -1);
    EXPECT_TRUE(panel.enabled);
    EXPECT_TRUE(boxes.boxes.empty());
    SystemData().CurrentStation = 0;
}

}  // namespace
