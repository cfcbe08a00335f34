// The all list on the offscreen platform: it lays out and fills its grid when it
// loads, takes an entry typed into the grid, filters the keys, holds the cursor once
// after opening, follows the station and asks before a changed list closes.
#include "app/views/frmAlllist.h"

#include "ListWindowTesting.h"
#include "app/core/ConfiguredStations.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/ListRows.h"
#include "app/params/ParamHelp.h"
#include "app/params/SettingPanel.h"
#include "app/params/testsupport/ListModel.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class frmAlllistTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.Configure();
        // The flag lives in the shared SystemData, so a changed list left by an earlier test would
        // otherwise make the next window ask before it closes.
        SystemData().ListModified = 0;
    }
    ListModelFixture model;
    FakePanel panel;
    BoxRecorder boxes;
};

TEST_F(frmAlllistTest, LoadsTakesAnEntryAndAsksBeforeClosing)
{
    int saves = 0;
    ListHooks hooks;
    // The hook counts its calls. With the return value 32755 the close that asked for the save is
    // refused, as the first close below shows.
    hooks.FileSave = [&](ListWindow&) {
        ++saves;
        return 32755;
    };
    frmAlllist list({panel, hooks});
    list.resize(800, 400);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    GridModel& grid = list.Grid();
    EXPECT_EQ(grid.MaxRows(), kListRows);
    // The grid's own calls take the column first and count from 1, with row 0 as the header. The
    // Qt indexes used elsewhere take the row first and count from 0.
    EXPECT_EQ(grid.Text(2, 0), QStringLiteral("Name"));
    EXPECT_EQ(grid.ActiveRow(), 1);
    EXPECT_EQ(grid.ActiveCol(), 6);
    EXPECT_EQ(panel.paramNo, QStringLiteral("1"));
    EXPECT_EQ(panel.range, QStringLiteral("0 to 120"));
    EXPECT_GT(grid.ColumnWidth(2), grid.ColumnWidth(3));

    list.View(0).setFocus();
    // A typed minus sign opens no editor at all, whereas the digit that follows does and becomes
    // the first character of the entry.
    QTest::keyClicks(&list.View(0), "-");
    EXPECT_EQ(list.View(0).findChild<QLineEdit*>(), nullptr);
    QTest::keyClick(&list.View(0), Qt::Key_1);
    auto* editor = list.View(0).findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // The editor already holds "1" and drops the letter, so the entry becomes 130. Were the letter
    // kept, the leading number would be just 1. 130 lies above the range 0 to 120, yet it is
    // stored and marked red rather than refused.
    QTest::keyClicks(editor, "a30");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(model.Value(1).Updated, 130.0f);
    EXPECT_EQ(grid.Format(6, 1).Fore, QColor(255, 0, 0));
    EXPECT_EQ(panel.value, QStringLiteral("130"));
    EXPECT_EQ(SystemData().ListModified, -1);

    // Answer 6 runs the save hook and the window stays open. Answer 7 lets it close although the
    // list is still marked as changed.
    boxes.answers = {6};
    EXPECT_FALSE(list.close());
    EXPECT_EQ(saves, 1);
    boxes.answers = {7};
    EXPECT_TRUE(list.close());
}

TEST_F(frmAlllistTest, APastedTextIsCutToSixCharactersAndReadByItsLeadingNumber)
{
    frmAlllist list({panel, {}});
    list.resize(800, 400);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    struct Case {
        QString pasted;
        float stored;
        bool red;
    };
    // "12abc345" is cut to "12abc3" and read as 12, and "1234567" is cut to 123456. Red marks a
    // stored value outside 0 to 120, so -5 and 123456 are red, while "x" reads as 0 and is not.
    const Case cases[] = {{"12abc345", 12, false}, {"-5", -5, true}, {"x", 0, false}, {"1234567", 123456, true}};
    for (const Case& c : cases) {
        list.View(0).setFocus();
        list.View(0).edit(list.View(0).model()->index(0, 5));
        auto* editor = list.View(0).findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        // Inserting replaces the selected text without any key event, so a minus sign or a letter
        // gets in here that typing would not let through.
        editor->insert(c.pasted);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        // Deferred deletes are sent explicitly so that the closed editor is gone before the next
        // pass; otherwise findChild could return the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FLOAT_EQ(model.Value(1).Updated, c.stored) << c.pasted.toStdString();
        EXPECT_EQ(list.Grid().Format(6, 1).Fore == QColor(255, 0, 0), c.red) << c.pasted.toStdString();
    }
}

TEST_F(frmAlllistTest, TheHelpKeyOpensTheTopicOfTheRowsParameter)
{
    std::vector<long> opened;
    SetHelpOpener([&](const QString&, long context) { opened.push_back(context); });
    frmAlllist list({panel, {}});
    list.resize(800, 400);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    EXPECT_EQ(list.Grid().HelpContext(), 1001);
    list.View(0).setFocus();
    QTest::keyClick(&list.View(0), Qt::Key_Down);
    EXPECT_EQ(list.Grid().ActiveRow(), 1);  // the first move after opening is held back once
    // The row is checked through its parameter number, not by counting key presses, because row
    // positions and parameter numbers differ. The help context is 1000 plus that number: 1001 for
    // Pr.1 and 1007 for Pr.7.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&list.View(0), Qt::Key_Down);
    }
    ASSERT_EQ(RowParamNo(list.Grid(), list.Grid().ActiveRow()), 7);
    EXPECT_EQ(list.Grid().HelpContext(), 1007);
    EXPECT_EQ(panel.paramNo, QStringLiteral("7"));
    QTest::keyClick(&list.View(0), Qt::Key_F1);
    EXPECT_EQ(opened, (std::vector<long>{1007}));
    // The opener holds a reference to the local vector and outlasts the window, so it must be
    // cleared before the test returns.
    SetHelpOpener({});
}

// Stations 1 and 2 beside station 0: 1 with the same model, 2 with an option card
// more (another model identity); station 1's Pr.1 has the present value 33.
void ConfigureThreeStations()
{
    for (const int s : {1, 2}) {
        SystemData().StationTable.Station[static_cast<std::size_t>(s)] = SystemData().StationTable.Station[0];
    }
    SystemData().StationTable.Station[2].OptionName[0].Assign(QStringLiteral("OPT-A"));
    // The order matters: the list is rebuilt from the copied stations first, the parameter data is
    // then built for the resulting count, and the present value goes in last, once station 1 has
    // its data.
    BuildConfiguredStationList();
    BuildStationParamData(SystemData().ConfiguredCount);
    SystemData().StationParams.at(1).Values.at(static_cast<std::size_t>(FindParamDefPosition(1))).Present = 33;
}

TEST_F(frmAlllistTest, TheActiveListFollowsAStationChange)
{
    ConfigureThreeStations();
    frmAlllist list({panel, {}});
    QWidget other;
    list.show();
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    GridModel& grid = list.Grid();
    // This text stands in for the row's name to show what a station change redraws. It survives
    // the move to station 1, which has the same model, and is replaced on the move to station 2,
    // whose model identity differs.
    grid.SetText(2, 1, QStringLiteral("kept name"));

    SelectCurrentStation(1);
    EXPECT_EQ(grid.Text(5, 1), QStringLiteral("33.00"));
    EXPECT_EQ(grid.Text(2, 1), QStringLiteral("kept name"));

    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // While another window is active the list keeps showing station 1's value. It catches up on
    // activation, and the cell turns empty because station 0 has no present value for Pr.1.
    SelectCurrentStation(0);
    EXPECT_EQ(grid.Text(5, 1), QStringLiteral("33.00"));
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    EXPECT_EQ(grid.Text(5, 1), QString());

    SelectCurrentStation(2);
    EXPECT_EQ(grid.Text(2, 1), QStringLiteral("Maximum frequency"));
    // Station 5 is not configured, so selecting it brings up the test's single box. The selection
    // is then reset by hand, since it is shared state.
    SelectCurrentStation(5);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, LoadText(1247));
    SystemData().CurrentStation = 0;
}

TEST_F(frmAlllistTest, InAnMdiAreaTheActiveSubwindowIsTheActiveList)
{
    ConfigureThreeStations();
    QMdiArea area;
    // The area takes ownership of the window through its subwindow, so the test must not delete
    // it.
    auto* list = new frmAlllist({panel, {}});
    QMdiSubWindow* sub = area.addSubWindow(list);
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    area.resize(900, 500);
    area.show();
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    area.setActiveSubWindow(sub);
    EXPECT_TRUE(list->IsActiveList());
    SelectCurrentStation(1);
    EXPECT_EQ(list->Grid().Text(5, 1), QStringLiteral("33.00"));

    area.setActiveSubWindow(other);
    EXPECT_FALSE(list->IsActiveList());
    SelectCurrentStation(0);
    EXPECT_EQ(list->Grid().Text(5, 1), QStringLiteral("33.00"));
    area.setActiveSubWindow(sub);
    EXPECT_EQ(list->Grid().Text(5, 1), QString());
    EXPECT_TRUE(boxes.boxes.empty());

    // With no station left, the list closes itself when it is next activated. It does so without a
    // question although it is marked as changed, and it clears the mark. Switching to the other
    // subwindow and back supplies that activation.
    SystemData().ListModified = -1;
    SystemData().StationTable = SystemHeader();
    BuildConfiguredStationList();
    area.setActiveSubWindow(other);
    area.setActiveSubWindow(sub);
    EXPECT_FALSE(sub->isVisible());
    EXPECT_EQ(SystemData().ListModified, 0);
    EXPECT_TRUE(boxes.boxes.empty());
}

// Pr.8 reached by the jump box and given a value in the set-value box, Enter moving
// on to Pr.9: a click on any cell of Pr.8's row makes it the current row, in the
// jump box and the range too, although the grid's cursor has not moved since opening.
TEST_F(frmAlllistTest, AClickMakesItsRowTheCurrentRow)
{
    for (const int col : {0, 1, 3, 5}) {
        frmAlllist list({panel, {}});
        list.resize(800, 400);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        GridView& view = list.View(0);
        panel.paramNo = QStringLiteral("8");
        JumpToParam(13, list);
        panel.value = QStringLiteral("20");
        ASSERT_TRUE(TakePanelEntry(list));
        NextRowOnEnter(13, list);
        ASSERT_EQ(panel.paramNo, QStringLiteral("9"));
        // Enter has moved the current row on to Pr.9, so Pr.8 is the row above. The number counts
        // from 1, hence the further minus one in the index that is clicked.
        const int row8 = list.Grid().ActiveRow() - 1;
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                          view.visualRect(view.model()->index(row8 - 1, col)).center());
        QApplication::processEvents();
        EXPECT_EQ(list.Grid().ActiveRow(), row8) << col;
        EXPECT_EQ(list.Grid().SelectionFirst(), row8) << col;
        EXPECT_EQ(panel.paramNo, QStringLiteral("8")) << col;
        EXPECT_EQ(panel.range, QStringLiteral("0 to 3600")) << col;
        EXPECT_EQ(panel.value, QStringLiteral("20")) << col;
    }
}

}  // namespace
