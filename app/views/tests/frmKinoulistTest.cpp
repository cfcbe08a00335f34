// The functional list on the offscreen platform: fifteen tabs captioned by series with
// the blank ones left out of the bar, each parameter on the tabs of its function mask
// and a run of records in one row, an edit on one tab seen on another once that tab is
// selected, Tab moving the cursor, a station change re-showing values or rebuilding,
// and every tab reached by mouse and keyboard at every size in both languages.
#include "app/views/frmKinoulist.h"

#include "ListWindowTesting.h"
#include "app/core/ConfiguredStations.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/TextRoom.h"
#include "app/params/ListRows.h"
#include "app/params/testsupport/ListModel.h"
#include "app/params/testsupport/StationFixture.h"
#include "grid/GridModel.h"

#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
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

// The captions of the tab bar, which holds the offered tabs only.
std::vector<QString> VisibleCaptions(const QTabWidget& tabs)
{
    std::vector<QString> captions;
    for (int i = 0; i < tabs.count(); ++i) {
        EXPECT_TRUE(tabs.isTabVisible(i)) << i;
        captions.push_back(tabs.tabText(i));
    }
    return captions;
}

// Where the bar shows its tabs: from its left edge up to its scroll arrows when they show.
int SightEnd(const QTabBar& bar)
{
    int end = bar.width();
    for (const QToolButton* arrow : bar.findChildren<QToolButton*>()) {
        if (arrow->isVisible()) {
            end = std::min(end, arrow->x());
        }
    }
    return end;
}

QToolButton* Arrow(const QTabBar& bar, Qt::ArrowType type)
{
    for (QToolButton* arrow : bar.findChildren<QToolButton*>()) {
        if (arrow->arrowType() == type && arrow->isVisible() && arrow->isEnabled()) {
            return arrow;
        }
    }
    return nullptr;
}

// Clicks the bar's scroll arrows until tab `tab` lies whole in sight, then clicks the
// tab there: "" once it is the current tab, else what stood in the way.
std::string ClickTab(QTabBar& bar, int tab)
{
    for (int arrowClicks = 0; arrowClicks <= bar.count(); ++arrowClicks) {
        const QRect rect = bar.tabRect(tab);
        if (rect.isEmpty()) {
            return "the tab has no place in the bar";
        }
        if (rect.left() >= 0 && rect.right() < SightEnd(bar)) {
            QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, rect.center());
            return bar.currentIndex() == tab ? "" : "the click did not select the tab";
        }
        QToolButton* arrow = Arrow(bar, rect.left() < 0 ? Qt::LeftArrow : Qt::RightArrow);
        if (arrow == nullptr) {
            return "out of sight and no arrow scrolls to it";
        }
        QTest::mouseClick(arrow, Qt::LeftButton);
    }
    return "the arrows do not bring it into sight";
}

// The left edge of the bar's first tab: 0 or less while the tabs fill the bar from its
// left edge.
int FirstTabLeft(const QTabBar& bar)
{
    int left = bar.width();
    for (int i = 0; i < bar.count(); ++i) {
        left = std::min(left, bar.tabRect(i).left());
    }
    return left;
}

// A key pressed and released on the widget as the keyboard sends it.
void PressKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(&widget, &release);
}

// The first box's message, for a failure's report.
std::string FirstBox(const BoxRecorder& boxes)
{
    return boxes.boxes.empty() ? std::string() : boxes.boxes[0].message.toStdString();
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
    EXPECT_EQ(VisibleCaptions(list.Tabs()).size(), 12u);
    EXPECT_EQ(list.Tabs().tabText(0), QStringLiteral("Motor,Torque"));
    for (int grid = 0; grid < 15; ++grid) {
        EXPECT_EQ(list.TabOfGrid(grid), grid < 12 ? grid : -1) << grid;
        EXPECT_EQ(list.View(grid).isVisible(), grid == 0) << grid;
    }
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

// Through the bar and back, then from end to end, each tab clicked where it shows once
// the arrows have scrolled it into sight: at a small size, the restored size and a size
// with room for all, in English and Japanese. No click loses a tab or leaves a gap at
// the bar's left edge.
TEST_F(frmKinoulistTest, EveryTabIsReachableByMouseAtEverySizeInBothLanguages)
{
    std::vector<int> order;
    for (int tab = 1; tab < 12; ++tab) {
        order.push_back(tab);
    }
    for (int tab = 10; tab >= 0; --tab) {
        order.push_back(tab);
    }
    order.insert(order.end(), {11, 0, 6});
    for (const int language : {kLanguageEnglish, kLanguageJapanese}) {
        Settings().LanguageBase = language;
        if (language == kLanguageJapanese) {
            model.station.folder.Write("files/jp/VQM320.INE", ModelText("VQ-M320", "00F5", "3.7", "16", kTabRecords));
            DataFolder::LoadModels();
        }
        const ScopedAppFont font(WindowFontFor(language == kLanguageJapanese));
        for (const int width : {320, 0, 1800}) {
            frmKinoulist list({panel, {}});
            list.resize(width == 0 ? list.sizeHint() : QSize(width, 500));
            list.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
            const std::string where = std::to_string(language) + " at " + std::to_string(list.width());
            QTabBar& bar = *list.Tabs().tabBar();
            const std::vector<QString> captions = VisibleCaptions(list.Tabs());
            ASSERT_EQ(captions.size(), 12u) << where;
            for (const int tab : order) {
                EXPECT_EQ(ClickTab(bar, tab), "") << where << ": tab " << tab;
                EXPECT_EQ(&list.Grid(), list.Grids()[static_cast<std::size_t>(tab)]) << where << ": tab " << tab;
                EXPECT_LE(FirstTabLeft(bar), 0) << where << ": after tab " << tab;
            }
            EXPECT_EQ(VisibleCaptions(list.Tabs()), captions) << where;
        }
    }
    Settings().LanguageBase = kLanguageEnglish;
    EXPECT_TRUE(boxes.boxes.empty()) << FirstBox(boxes);
}

// From the grid the user is in, each key steps through every tab and round, the grid of
// the new tab taking the focus; on the bar the arrows do. The setting panel shows the
// first row of each grid not visited before (none for a tab without rows), never the
// grid's headings.
TEST_F(frmKinoulistTest, EveryTabIsReachableByKeyboardAndThePanelShowsItsRow)
{
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int step;
    } keys[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, 1},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
        {Qt::Key_PageUp, Qt::ControlModifier, -1},
    };
    for (const int width : {320, 1800}) {
        for (const auto& k : keys) {
            frmKinoulist list({panel, {}});
            list.resize(width, 500);
            list.show();
            list.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
            const std::string where = std::to_string(width) + " key " + std::to_string(k.key);
            for (int press = 1; press <= 13; ++press) {
                PressKey(list.ActiveView(), k.key, k.modifiers);
                const int tab = ((press * k.step) % 12 + 12) % 12;
                ASSERT_EQ(list.Tabs().currentIndex(), tab) << where << " press " << press;
                EXPECT_TRUE(list.ActiveView().hasFocus()) << where;
                const GridModel& grid = list.Grid();
                EXPECT_EQ(panel.paramNo, grid.MaxRows() > 0 ? grid.Text(1, 1) : QString()) << where << " tab " << tab;
                EXPECT_EQ(panel.enabled, grid.MaxRows() > 0) << where << " tab " << tab;
            }
            // Arrows on the bar.
            QTabBar& bar = *list.Tabs().tabBar();
            list.Tabs().setCurrentIndex(0);
            for (int tab = 1; tab < 12; ++tab) {
                QTest::keyClick(&bar, Qt::Key_Right);
                EXPECT_EQ(list.Tabs().currentIndex(), tab) << width;
            }
            QTest::keyClick(&bar, Qt::Key_Left);
            EXPECT_EQ(list.Tabs().currentIndex(), 10) << width;
        }
    }
    EXPECT_TRUE(boxes.boxes.empty()) << FirstBox(boxes);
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
    EXPECT_EQ(list.TabOfGrid(8), -1);
    EXPECT_EQ(list.GridOfTab(11), 12);
    EXPECT_EQ(Numbers(*list.Grids()[12]), (std::vector<int>{800}));
    // Past the tab that is not offered, the bar's tabs still select their own grids.
    list.Tabs().setCurrentIndex(11);
    EXPECT_EQ(&list.Grid(), list.Grids()[12]);
    EXPECT_EQ(list.PrintedGridCaption(), QStringLiteral("Speed Control"));
    EXPECT_EQ(panel.paramNo, QStringLiteral("800"));
    EXPECT_TRUE(boxes.boxes.empty());
    SystemData().CurrentStation = 0;
}

}  // namespace
