// The functional list on the offscreen platform: fifteen tabs captioned by series with
// the blank ones hidden, each parameter on the tabs of its function mask and a run of
// records in one row, an edit on one tab seen on another once that tab is selected,
// Tab moving the cursor, and a station change re-showing values or rebuilding.
#include "app/views/frmKinoulist.h"

#include "ListWindowTesting.h"
#include "app/core/ConfiguredStations.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/ListRows.h"
#include "app/params/testsupport/ListModel.h"
#include "app/params/testsupport/StationFixture.h"
#include "grid/GridModel.h"

#include <QTabWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Masks: Pr.1 tabs 0 and 6, Pr.3 tab 1, Pr.201 and Pr.902 tab 0 by their first record.
const std::vector<std::string> kTabRecords = {
    "0,1,1001,Maximum frequency,Hz,0.01,-1,-1,120,65,0,1,0,120",
    "0,3,1003,Base frequency,Hz,0.01,-1,-1,60,2,0,1,0,30",
    "0,201,1201,Program set 1,,1,-1,-1,0,1,0,1,0,2",
    "0,201,1201,Program set 1 frequency,Hz,0.01,-1,-1,0,2,0,1,0,400",
    "0,201,1201,Program set 1 time,,0.01,-1,-1,0,4,0,1,0,99.59",
    "0,902,1902,Frequency setting voltage bias,Hz,0.01,-1,-1,0,1,0,1,0,60",
    "0,902,1902,Frequency setting voltage bias,%,0.1,-1,-1,0,64,0,1,0,300",
    "0,906,1906,Adjustment 906,,1,-1,-1,0,1,0,1,0,100",
};

// The series-37 model adds Pr.800 on tab 12.
std::vector<std::string> SeriesThirtySevenRecords()
{
    std::vector<std::string> records = kTabRecords;
    records.push_back("0,800,1800,Control method selection,,1,-1,-1,20,4096,0,1,0,20");
    return records;
}

std::vector<int> Numbers(const GridModel& grid)
{
    std::vector<int> numbers;
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        numbers.push_back(RowParamNo(grid, r));
    }
    return numbers;
}

std::vector<QString> VisibleCaptions(const QTabWidget& tabs)
{
    std::vector<QString> captions;
    for (int i = 0; i < tabs.count(); ++i) {
        if (tabs.isTabVisible(i)) {
            captions.push_back(tabs.tabText(i));
        }
    }
    return captions;
}

class frmKinoulistTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.Configure(kTabRecords);
        SystemData().ListModified = 0;
    }
    ListModelFixture model;
    FakePanel panel;
    BoxRecorder boxes;
};

TEST_F(frmKinoulistTest, EachTabHoldsTheParametersOfItsBit)
{
    frmKinoulist list({panel, {}});
    list.resize(900, 500);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    ASSERT_EQ(list.Tabs().count(), 15);
    EXPECT_EQ(VisibleCaptions(list.Tabs()).size(), 12u);
    EXPECT_EQ(list.Tabs().tabText(0), QStringLiteral("Motor,Torque"));
    EXPECT_FALSE(list.Tabs().isTabVisible(12));
    EXPECT_EQ(list.Tabs().currentIndex(), 0);

    const std::vector<GridModel*> grids = list.Grids();
    ASSERT_EQ(grids.size(), 15u);
    EXPECT_EQ(Numbers(*grids[0]), (std::vector<int>{1, 201, 902, 906}));
    EXPECT_EQ(Numbers(*grids[1]), (std::vector<int>{3}));
    EXPECT_EQ(Numbers(*grids[2]), std::vector<int>{});
    EXPECT_EQ(Numbers(*grids[6]), (std::vector<int>{1}));
    EXPECT_EQ(&list.Grid(), grids[0]);
    EXPECT_EQ(grids[0]->ActiveRow(), 1);
    EXPECT_EQ(grids[0]->ActiveCol(), 6);
    EXPECT_EQ(panel.paramNo, QStringLiteral("1"));

    // An edit on tab 0 shows on tab 6 once tab 6 is selected.
    ASSERT_TRUE(TypeIntoActiveCell(list.View(0), QStringLiteral("55")));
    EXPECT_FLOAT_EQ(model.Value(1).Updated, 55.0f);
    EXPECT_EQ(grids[6]->Text(6, 1), QString());
    list.Tabs().setCurrentIndex(6);
    EXPECT_EQ(&list.Grid(), grids[6]);
    EXPECT_EQ(grids[6]->Text(6, 1), QStringLiteral("55.00"));
    EXPECT_EQ(panel.paramNo, QStringLiteral("1"));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(frmKinoulistTest, TabMovesTheCursorAndNeverOutOfTheGrid)
{
    frmKinoulist list({panel, {}});
    list.resize(900, 500);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    GridView& view = list.View(0);
    GridModel& grid = list.Grid();
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Tab);
    EXPECT_EQ(grid.ActiveRow(), 1);  // held back once after opening
    QTest::keyClick(&view, Qt::Key_Tab);
    EXPECT_EQ(grid.ActiveRow(), 2);
    EXPECT_EQ(grid.ActiveCol(), 6);
    EXPECT_EQ(panel.paramNo, QStringLiteral("201"));
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(&view, Qt::Key_Tab);
    }
    EXPECT_EQ(grid.ActiveRow(), 4);
    EXPECT_EQ(grid.ActiveCol(), 6);
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(grid.ActiveRow(), 3);
}

TEST_F(frmKinoulistTest, AStationChangeReShowsValuesOrRebuildsTabsAndRows)
{
    // Station 1 has the same model, station 2 a series-37 model.
    model.station.folder.Write("files/us/VQP340.INE",
                               ModelText("VQ-P340", "00F7", "3.7", "16", SeriesThirtySevenRecords()));
    DataFolder::LoadModels();
    for (const int s : {1, 2}) {
        SystemData().StationTable.Station[static_cast<std::size_t>(s)] = SystemData().StationTable.Station[0];
    }
    SystemData().StationTable.Station[2].ModelName.Assign(QStringLiteral("VQ-P340"));
    SystemData().StationTable.Station[2].ParamCount = static_cast<std::int16_t>(SeriesThirtySevenRecords().size());
    BuildConfiguredStationList();
    BuildStationParamData(SystemData().ConfiguredCount);
    SystemData().StationParams.at(1).Values.at(0).Present = 33;

    frmKinoulist list({panel, {}});
    list.resize(900, 500);
    list.show();
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    list.Tabs().setCurrentIndex(1);
    GridModel& first = *list.Grids()[0];
    first.SetText(2, 1, QStringLiteral("kept name"));

    SelectCurrentStation(1);
    EXPECT_EQ(list.Tabs().currentIndex(), 0);
    EXPECT_EQ(first.Text(5, 1), QStringLiteral("33.00"));
    EXPECT_EQ(first.Text(2, 1), QStringLiteral("kept name"));
    EXPECT_EQ(VisibleCaptions(list.Tabs()).size(), 12u);

    SelectCurrentStation(2);
    EXPECT_EQ(first.Text(2, 1), QStringLiteral("Maximum frequency"));
    const std::vector<QString> captions = VisibleCaptions(list.Tabs());
    ASSERT_EQ(captions.size(), 14u);
    EXPECT_EQ(captions[0], QStringLiteral("Motor"));
    EXPECT_EQ(captions[11], QStringLiteral("Speed Control"));
    EXPECT_FALSE(list.Tabs().isTabVisible(8));
    EXPECT_EQ(Numbers(*list.Grids()[12]), (std::vector<int>{800}));
    EXPECT_TRUE(boxes.boxes.empty());
    SystemData().CurrentStation = 0;
}

}  // namespace
