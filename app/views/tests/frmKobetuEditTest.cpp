// The individual list editor on the offscreen platform: its captions and two sorted
// lists, Add beyond 32 members refused with message 10, OK storing the members and
// rebuilding the list window, Cancel changing nothing.
#include "app/views/frmKobetuEdit.h"

#include "ListWindowTesting.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/ListRows.h"
#include "app/params/testsupport/ListModel.h"
#include "app/views/frmKobetulist.h"
#include "grid/GridModel.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// 40 ordinary parameters and the three-record Pr.210.
std::vector<std::string> Records()
{
    // For n = 7 the record starts "0,7,107,Parameter 7".
    std::vector<std::string> records;
    for (int n = 1; n <= 40; ++n) {
        const std::string s = std::to_string(n);
        records.push_back("0," + s + ",10" + s + ",Parameter " + s + ",,1,-1,-1,0,1,0,1,0,100");
    }
    // The three records share one number and must appear as a single entry, so the editor has 41
    // parameters to offer.
    for (int k = 0; k < 3; ++k) {
        records.push_back("0,210,1210,Program set 10,,1,-1,-1,0,1,0,1,0,2");
    }
    return records;
}

std::vector<int> Numbers(const QListWidget& list)
{
    // The number comes from the item's user data, since the visible text also holds padding and
    // the name. List order is kept, so comparing the result checks the sorting too.
    std::vector<int> numbers;
    for (int i = 0; i < list.count(); ++i) {
        numbers.push_back(list.item(i)->data(Qt::UserRole).toInt());
    }
    return numbers;
}

void Select(QListWidget& list, const std::vector<int>& numbers)
{
    // Afterwards exactly the listed numbers are selected; a number the list does not hold is
    // silently passed over.
    list.clearSelection();
    for (int i = 0; i < list.count(); ++i) {
        const int n = list.item(i)->data(Qt::UserRole).toInt();
        list.item(i)->setSelected(std::find(numbers.begin(), numbers.end(), n) != numbers.end());
    }
}

class frmKobetuEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.Configure(Records());
        SystemData().ListModified = 0;
    }
    ListModelFixture model;
    FakePanel panel;
    BoxRecorder boxes;
};

TEST_F(frmKobetuEditTest, AddDeleteAndOkRebuildTheListWindow)
{
    IndividualList stored;
    // -1 marks an unused slot.
    stored.fill(-1);
    stored[0] = 5;
    // The model has no Pr.333, so the editor must leave it out and show 5 as the only member.
    stored[1] = 333;
    model.Data().Kobetu1 = stored;
    frmKobetulist1 window({panel, {}});
    frmKobetuEdit editor(1, &window);
    EXPECT_EQ(editor.windowTitle(), LoadText(1156));
    EXPECT_EQ(editor.AddButton().text(), LoadText(1013));
    EXPECT_EQ(editor.findChildren<QGroupBox*>().size(), 2);
    EXPECT_EQ(Numbers(editor.MemberList()), (std::vector<int>{5}));
    // 41 parameters less the one member. With 5 missing, index 5 holds 7 and index 39, the last,
    // holds 210.
    EXPECT_EQ(editor.ParamList().count(), 40);
    EXPECT_EQ(editor.ParamList().item(5)->text(), QStringLiteral("  7.Parameter 7"));
    EXPECT_EQ(editor.ParamList().item(39)->text(), QStringLiteral("210.Program set 10"));

    // Chosen out of order and around the existing 5, to show that added members are merged by
    // number.
    Select(editor.ParamList(), {20, 7, 210});
    QTest::mouseClick(&editor.AddButton(), Qt::LeftButton);
    EXPECT_EQ(Numbers(editor.MemberList()), (std::vector<int>{5, 7, 20, 210}));
    EXPECT_EQ(editor.ParamList().count(), 37);
    Select(editor.MemberList(), {5});
    QTest::mouseClick(&editor.DeleteButton(), Qt::LeftButton);
    EXPECT_EQ(Numbers(editor.MemberList()), (std::vector<int>{7, 20, 210}));
    // The deleted 5 goes back to its sorted place, right after 4, and not to the end.
    EXPECT_EQ(Numbers(editor.ParamList())[3], 4);
    EXPECT_EQ(Numbers(editor.ParamList())[4], 5);

    // OK writes the members from slot 0 on with -1 behind them, then the list window shows one row
    // for each of the three.
    editor.accept();
    EXPECT_EQ(model.Data().Kobetu1[0], 7);
    EXPECT_EQ(model.Data().Kobetu1[2], 210);
    EXPECT_EQ(model.Data().Kobetu1[3], -1);
    ASSERT_EQ(window.Grid().MaxRows(), 3);
    EXPECT_EQ(RowParamNo(window.Grid(), 3), 210);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(frmKobetuEditTest, MoreThan32MembersAreRefusedAndCancelChangesNothing)
{
    IndividualList stored;
    stored.fill(-1);
    for (int i = 0; i < 30; ++i) {
        stored[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + 1);
    }
    model.Data().Kobetu2 = stored;
    frmKobetulist2 window({panel, {}});
    frmKobetuEdit editor(2, &window);
    // 30 members and 3 more make 33, one over the limit. The whole selection is refused rather
    // than filled up to 32, so both lists keep their counts, 30 and 41 - 30 = 11.
    Select(editor.ParamList(), {31, 32, 33});
    QTest::mouseClick(&editor.AddButton(), Qt::LeftButton);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, LoadText(1240));
    EXPECT_EQ(editor.MemberList().count(), 30);
    EXPECT_EQ(editor.ParamList().count(), 11);

    // 30 + 2 = 32 meets the limit exactly and is still accepted.
    Select(editor.ParamList(), {31, 32});
    QTest::mouseClick(&editor.AddButton(), Qt::LeftButton);
    EXPECT_EQ(editor.MemberList().count(), 32);

    // The two added members lived only in the editor's lists, so the stored list and the window's
    // 30 rows stay as they were.
    editor.reject();
    EXPECT_EQ(model.Data().Kobetu2, stored);
    EXPECT_EQ(window.Grid().MaxRows(), 30);
}

TEST_F(frmKobetuEditTest, AListGettingTheFocusSelectsItsCurrentEntry)
{
    frmKobetuEdit editor(1, nullptr);
    editor.show();
    editor.activateWindow();
    // Widgets get focus only in an active window, so the steps below depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    // NoUpdate moves the current entry without selecting it, and clearing the selection leaves the
    // current entry alone. A selection found later must therefore come from the focus change.
    editor.ParamList().setCurrentRow(3, QItemSelectionModel::NoUpdate);
    editor.ParamList().clearSelection();
    // Focus goes to the other list first, so that the parameter list really receives it anew.
    editor.MemberList().setFocus();
    editor.ParamList().setFocus();
    ASSERT_EQ(editor.ParamList().selectedItems().size(), 1);
    // Row 3 counts from 0 and so holds parameter 4.
    EXPECT_EQ(editor.ParamList().selectedItems().front()->data(Qt::UserRole).toInt(), 4);
}

}  // namespace
