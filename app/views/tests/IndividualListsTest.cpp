// The individual lists without a screen: the rows a stored list gives, and the
// editor's operations on a model of 45 ordinary parameters, Pr.100, the three-record
// Pr.210 and the two-record Pr.902.
#include "app/views/IndividualListEdit.h"

#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/ListFill.h"
#include "app/params/ListGridLook.h"
#include "app/params/ListRows.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/params/testsupport/ListModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives 51 records for 48 different parameters, as the three records of Pr.210 share one number
// and the two of Pr.902 another. The 48 in the tests below comes from here, so a parameter added
// here changes it.
std::vector<std::string> EditorRecords()
{
    std::vector<std::string> records;
    for (int n = 1; n <= 45; ++n) {
        const std::string s = std::to_string(n);
        records.push_back("0," + s + ",10" + s + ",Parameter " + s + ",,1,-1,-1,0,1,0,1,0,100");
    }
    records.push_back("0,100,1100,Parameter 100,,1,-1,-1,0,1,0,1,0,100");
    for (const char* name : {"Program set 10", "Program set 10 frequency", "Program set 10 time"}) {
        records.push_back(std::string("0,210,1210,") + name + ",,1,-1,-1,0,1,0,1,0,2");
    }
    records.push_back("0,902,1902,Bias,Hz,0.01,-1,-1,0,1,0,1,0,60");
    records.push_back("0,902,1902,Bias,%,0.1,-1,-1,0,1,0,1,0,300");
    return records;
}

// -1 marks an unused place, so the list is filled with it before the numbers go in from the front.
// Numbers beyond the list's size are dropped without notice.
IndividualList ListOf(const std::vector<int>& numbers)
{
    IndividualList list;
    list.fill(-1);
    for (std::size_t i = 0; i < numbers.size() && i < list.size(); ++i) {
        list[i] = static_cast<std::int16_t>(numbers[i]);
    }
    return list;
}

std::vector<int> Numbers(const std::vector<EditorEntry>& entries)
{
    std::vector<int> numbers;
    for (const EditorEntry& e : entries) {
        numbers.push_back(e.ParamNo);
    }
    return numbers;
}

// The filled front of the list as ListLength measures it, so expected values need not spell out
// the -1 places behind it.
std::vector<int> Stored(const IndividualList& list)
{
    return {list.begin(), list.begin() + ListLength(list)};
}

// The positions of `numbers` among `entries`.
std::vector<int> PositionsOf(const std::vector<EditorEntry>& entries, const std::vector<int>& numbers)
{
    // The result follows the order of the entries, not of `numbers`, and a number without an entry
    // adds nothing. Positions hold for the entries as they stand, so they are worked out anew for
    // each Add or Delete.
    std::vector<int> positions;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (std::find(numbers.begin(), numbers.end(), entries[i].ParamNo) != numbers.end()) {
            positions.push_back(static_cast<int>(i));
        }
    }
    return positions;
}

class IndividualListsTest : public ::testing::Test {
protected:
    void SetUp() override { model.Configure(EditorRecords()); }
    ListModelFixture model;
    BoxRecorder boxes;
};

TEST_F(IndividualListsTest, EntryTextsRightAlignTheNumber)
{
    // The number is padded to three places, two blanks before 7; a longer one such as 1000 is kept
    // whole.
    EXPECT_EQ(EditorEntryText(7, QStringLiteral("Acceleration time")), QStringLiteral("  7.Acceleration time"));
    EXPECT_EQ(EditorEntryText(100, QStringLiteral("x")), QStringLiteral("100.x"));
    EXPECT_EQ(EditorEntryText(1000, QStringLiteral("x")), QStringLiteral("1000.x"));
}

TEST_F(IndividualListsTest, TheRowsOfAStoredList)
{
    model.Configure(kListRecords);
    // Thirty-two entries fill the list and leave no -1 to end it, so reading has to stop at its
    // size.
    std::vector<int> all32;
    for (int i = 0; i < 32; ++i) {
        all32.push_back(1);
    }
    const struct {
        const char* name;
        std::vector<int> list;
        // Each stored entry takes a row, shown or not. Pr.1 stored 32 times gives 32 rows with one
        // filled, and 7, 8, 1 gives three rows but shows 7 and 8 alone, as Pr.1 stands before them
        // in the model.
        int rows;
        std::vector<int> shown;
        bool boxesEnabled;
    } cases[] = {
        {"empty", {}, 0, {}, false},
        {"32 entries, no -1", all32, 32, {1}, true},
        {"7, 8, 1 on a model listing Pr.1 first", {7, 8, 1}, 3, {7, 8}, true},
        {"a number the model lacks", {1, 4, 9}, 3, {1, 9}, true},
        {"out of model order", {79, 5, 201, 906}, 4, {79, 201, 906}, true},
    };
    for (const auto& c : cases) {
        model.Data().Kobetu1 = ListOf(c.list);
        FakeListWindow window(ListKind::Individual1, 3);
        SetupGridColumns(window.grid);
        FillList(window, true);
        EXPECT_EQ(window.grid.MaxRows(), c.rows) << c.name;
        std::vector<int> shown;
        for (int r = 1; r <= window.grid.MaxRows(); ++r) {
            if (RowParamNo(window.grid, r) >= 0) {
                // The filled rows met so far must number r - 1; an empty row in between would make
                // the count fall short.
                EXPECT_EQ(static_cast<int>(shown.size()), r - 1) << c.name << ": empty rows come last";
                shown.push_back(RowParamNo(window.grid, r));
            }
        }
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(window.panel.enabled, c.boxesEnabled) << c.name;
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(IndividualListsTest, LoadingSplitsTheModelsParametersAndTheMembers)
{
    // Pr.333 is not in the model and drops out on loading, so four of the five numbers become
    // members, in ascending order whatever the order stored.
    IndividualListEdit edit(LoadedParamDefs(), ListOf({100, 7, 20, 333, 210}));
    EXPECT_EQ(Numbers(edit.Members()), (std::vector<int>{7, 20, 100, 210}));
    EXPECT_EQ(edit.Parameters().size() + edit.Members().size(), 48u);
    EXPECT_EQ(std::count_if(edit.Parameters().begin(), edit.Parameters().end(),
                            [](const EditorEntry& e) { return e.ParamNo == 902; }),
              1);
    EXPECT_EQ(edit.Members()[0].Text, QStringLiteral("  7.Parameter 7"));
    EXPECT_EQ(Stored(edit.Stored()), (std::vector<int>{7, 20, 100, 210}));

    IndividualListEdit unconfigured(LoadedParamDefs());
    EXPECT_TRUE(unconfigured.Members().empty());
    EXPECT_EQ(unconfigured.Parameters().size(), 48u);
}

TEST_F(IndividualListsTest, AddAndDelete)
{
    std::vector<int> thirty;
    for (int n = 1; n <= 30; ++n) {
        thirty.push_back(n);
    }
    const struct {
        const char* name;
        std::vector<int> members;
        std::vector<int> added;
        // Add takes a selection whole or not at all: 30 + 3 is over the 32 places, so none of the
        // three goes in although two would fit. An empty selection counts as taken.
        bool taken;
        std::vector<int> after;
    } cases[] = {
        {"100, 7, 20 into an empty list", {}, {100, 7, 20}, true, {7, 20, 100}},
        {"Pr.210 is one member", {}, {210}, true, {210}},
        {"30 members and three more", thirty, {31, 32, 33}, false, thirty},
        {"nothing selected", {5}, {}, true, {5}},
    };
    for (const auto& c : cases) {
        IndividualListEdit edit(LoadedParamDefs(), ListOf(c.members));
        const std::size_t left = edit.Parameters().size();
        EXPECT_EQ(edit.Add(PositionsOf(edit.Parameters(), c.added)), c.taken) << c.name;
        EXPECT_EQ(Numbers(edit.Members()), c.after) << c.name;
        // Adding only moves entries from one side to the other, so the sum stays what it was,
        // whether the call was refused or not.
        EXPECT_EQ(edit.Parameters().size() + edit.Members().size(), left + c.members.size()) << c.name;
        EXPECT_TRUE(std::is_sorted(edit.Parameters().begin(), edit.Parameters().end(),
                                   [](const EditorEntry& a, const EditorEntry& b) { return a.ParamNo < b.ParamNo; }));
    }

    IndividualListEdit edit(LoadedParamDefs(), ListOf(thirty));
    // 30 + 2 fills the list exactly, which is still allowed; one more is refused.
    EXPECT_TRUE(edit.Add(PositionsOf(edit.Parameters(), {31, 32})));
    EXPECT_EQ(edit.Members().size(), 32u);
    EXPECT_EQ(Stored(edit.Stored()).size(), 32u);
    EXPECT_FALSE(edit.Add(PositionsOf(edit.Parameters(), {33})));

    // Deleted members go back to their places by number: the parameters left began at 33, so 2 and
    // 31 now come first.
    edit.Delete(PositionsOf(edit.Members(), {2, 31}));
    EXPECT_EQ(edit.Members().size(), 30u);
    EXPECT_EQ(Numbers(edit.Parameters()).front(), 2);
    EXPECT_EQ(Numbers(edit.Parameters())[1], 31);
}

TEST_F(IndividualListsTest, OkStoresTheMembersAndRebuildsTheWindow)
{
    model.Data().Kobetu2 = ListOf({45, 333});
    FakeListWindow window(ListKind::Individual2, 4);
    SetupGridColumns(window.grid);
    FillList(window, true);
    // Pr.333 takes a row here although the model lacks it. The editor drops it, so after three are
    // added to Pr.45 the window has four rows, not five.
    ASSERT_EQ(window.grid.MaxRows(), 2);

    IndividualListEdit edit(LoadedParamDefs(), model.Data().Kobetu2);
    ASSERT_TRUE(edit.Add(PositionsOf(edit.Parameters(), {100, 7, 20})));
    EXPECT_TRUE(StoreIndividualList(2, edit.Stored(), &window));
    EXPECT_EQ(Stored(model.Data().Kobetu2), (std::vector<int>{7, 20, 45, 100}));
    // The place behind the last member must read -1, which ends the list.
    EXPECT_EQ(model.Data().Kobetu2[4], -1);
    ASSERT_EQ(window.grid.MaxRows(), 4);
    EXPECT_EQ(RowParamNo(window.grid, 1), 7);
    EXPECT_EQ(RowParamNo(window.grid, 4), 100);
    EXPECT_EQ(window.grid.ActiveCol(), kUpdatedColumn);
    EXPECT_EQ(window.panel.paramNo, QString::number(RowParamNo(window.grid, window.grid.ActiveRow())));

    // An editor loaded without a list stores an empty one, and the window passed along loses its
    // rows and the panel its number.
    EXPECT_TRUE(StoreIndividualList(2, IndividualListEdit(LoadedParamDefs()).Stored(), &window));
    EXPECT_EQ(ListLength(model.Data().Kobetu2), 0);
    EXPECT_EQ(model.Data().Kobetu2[31], -1);
    EXPECT_EQ(window.grid.MaxRows(), 0);
    EXPECT_TRUE(window.panel.paramNo.isEmpty());

    const IndividualList before = model.Data().Kobetu1;
    // Null is accepted for the window, as when no list window is open. Number 3 returns true and
    // leaves list 1 as it was.
    EXPECT_TRUE(StoreIndividualList(3, ListOf({1}), nullptr));
    EXPECT_EQ(model.Data().Kobetu1, before);
    EXPECT_TRUE(boxes.boxes.empty());

    // With station 5 current nothing is stored: the call returns false with one message, and list
    // 1 keeps its content.
    SystemData().CurrentStation = 5;
    EXPECT_FALSE(StoreIndividualList(1, ListOf({1}), nullptr));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, LoadText(1247));
    EXPECT_EQ(model.Data().Kobetu1, before);
    SystemData().CurrentStation = 0;
}

}  // namespace
