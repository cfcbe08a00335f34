// The plain list window on the offscreen platform: it lays out and fills its grid
// when it loads, takes an entry typed into the grid, filters the keys, and asks
// before a changed list closes.
#include "app/views/frmParamList.h"
#include "BoxRecorder.h"
#include "ListModel.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/ListRows.h"
#include "app/params/SettingPanel.h"
#include "grid/view/GridView.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Stores what the list writes into the panel so the test can read it back from the public fields;
// enabling the boxes is ignored.
class Panel : public SettingPanel {
public:
    [[nodiscard]] QString ParamNo() const override { return paramNo; }
    void SetParamNo(const QString& text) override { paramNo = text; }
    [[nodiscard]] QString Value() const override { return value; }
    void SetValue(const QString& text) override { value = text; }
    void SetRange(const QString& text) override { range = text; }
    void EnableBoxes(bool) override {}
    QString paramNo;
    QString value;
    QString range;
};

class frmParamListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.Configure();
        // Starting from 0 shows that the -1 checked later comes from the typed entry.
        SystemData().ListModified = 0;
    }
    ListModelFixture model;
    Panel panel;
    BoxRecorder boxes;
};

TEST_F(frmParamListTest, LoadsTakesAnEntryAndAsksBeforeClosing)
{
    int saves = 0;
    ListHooks hooks;
    hooks.FileSave = [&](ListWindow&) {
        ++saves;
        return 32755;
    };
    frmParamList list(ListKind::All, 1, panel, hooks);
    list.resize(800, 400);
    list.show();
    // The layout, focus and key checks below need a window that is really on screen, so the test
    // stops here without one.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    GridModel& grid = list.Grid();
    EXPECT_EQ(grid.MaxRows(), kListRows);
    EXPECT_EQ(grid.Text(2, 0), QStringLiteral("Name"));
    EXPECT_EQ(grid.ActiveRow(), 1);
    EXPECT_EQ(grid.ActiveCol(), 6);
    EXPECT_EQ(panel.paramNo, QStringLiteral("1"));
    EXPECT_EQ(panel.range, QStringLiteral("0 to 120"));
    EXPECT_GT(grid.ColumnWidth(2), grid.ColumnWidth(3));

    list.View().setFocus();
    // A minus sign must not open an editor in the active cell, while the digit 1 that follows
    // must.
    QTest::keyClicks(&list.View(), "-");
    EXPECT_EQ(list.View().findChild<QLineEdit*>(), nullptr);
    QTest::keyClick(&list.View(), Qt::Key_1);
    auto* editor = list.View().findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // The digit 1 opened the editor and the letter is dropped, so "1" and "a30" together give 130.
    // That lies outside the 0 to 120 shown in the panel, yet it is stored, and the cell's text
    // turns red.
    QTest::keyClicks(editor, "a30");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(model.Value(1).Updated, 130.0f);
    EXPECT_EQ(grid.Format(6, 1).Fore, QColor(255, 0, 0));
    EXPECT_EQ(panel.value, QStringLiteral("130"));
    EXPECT_EQ(SystemData().ListModified, -1);

    // After the answer 6 the save hook runs once and the window still stays open; after the answer
    // 7 it closes.
    boxes.answers = {6};
    EXPECT_FALSE(list.close());
    EXPECT_EQ(saves, 1);
    boxes.answers = {7};
    EXPECT_TRUE(list.close());
}

}  // namespace
