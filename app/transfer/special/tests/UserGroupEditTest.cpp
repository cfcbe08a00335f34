/*
 * Checks the rules for editing the user group: how numbers become text, which parameters are
 * offered, how a selection joins the registered numbers, and when storing the list marks Pr.199.
 * The fixture configures the list model before each test, and the store functions reach that model
 * through the current station instead of taking it as an argument. A recorder collects the message
 * boxes, so a refusal is checked both by its return value and by the box it shows.
 */
#include "app/transfer/special/UserGroupEdit.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/StationParamAccess.h"
#include "app/params/testsupport/ListModel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class UserGroupEditTest : public ::testing::Test {
protected:
    void SetUp() override { model.Configure(); }
    ListModelFixture model;
    BoxRecorder boxes;
};

std::vector<int> Range(int first, int count)
{
    std::vector<int> list;
    for (int i = 0; i < count; ++i) {
        list.push_back(first + i);
    }
    return list;
}

TEST(UserGroupNumberText, RightAlignedInThreeAndSortedByNumber)
{
    EXPECT_EQ(UserGroupNumberText(7), QStringLiteral("  7"));
    EXPECT_EQ(UserGroupNumberText(12), QStringLiteral(" 12"));
    EXPECT_EQ(UserGroupNumberText(160), QStringLiteral("160"));
    // A space sorts below any digit, so " 12" comes before "100"; unpadded, "7" would sort after
    // "100".
    EXPECT_LT(UserGroupNumberText(12), UserGroupNumberText(100));
}

TEST_F(UserGroupEditTest, ParametersOfSeveralRecordsAreOfferedOnce)
{
    const std::vector<OfferedParam> offered = OfferedParams(Params().ParamDefs);
    EXPECT_EQ(offered.size(), static_cast<std::size_t>(kListRows));
    EXPECT_EQ(std::count_if(offered.begin(), offered.end(), [](const OfferedParam& p) { return p.ParamNo == 201; }), 1);
    EXPECT_EQ(std::count_if(offered.begin(), offered.end(), [](const OfferedParam& p) { return p.ParamNo == 902; }), 1);
    EXPECT_TRUE(std::is_sorted(offered.begin(), offered.end(),
                               [](const OfferedParam& a, const OfferedParam& b) { return a.ParamNo < b.ParamNo; }));
    EXPECT_EQ(offered.front().Text, QStringLiteral("  1.Maximum frequency"));
}

TEST_F(UserGroupEditTest, StoredNumbersTheModelDoesNotDefineAreLeftOut)
{
    const std::vector<OfferedParam> offered = OfferedParams(Params().ParamDefs);
    // The -1 ends the stored list, so the 9 behind it is not shown, while 555 is only skipped and
    // the 7 after it is kept.
    EXPECT_EQ(ShownEntries({79, 555, 7, -1, 9}, offered), (std::vector<int>{7, 79}));
}

TEST_F(UserGroupEditTest, AddStopsAtSixteen)
{
    struct Case {
        int registered;
        std::vector<int> selected;
        int message;
        std::size_t after;
    };
    const std::vector<Case> cases = {
        {15, {500, 501}, 25, 15},  // two new on fifteen: refused, none added
        {15, {500}, 0, 16},        // one new gives sixteen
        {16, {1, 2}, 0, 16},       // only registered ones: nothing, no message
        {0, {9, 1, 9}, 0, 2},      // a number selected twice joins once, sorted
    };
    for (const Case& c : cases) {
        boxes.boxes.clear();
        std::vector<int> registered = Range(1, c.registered);
        // The registered list is changed in place and the return is the message number, 0 for
        // none. In the first case 15 + 2 passes 16, so not even one of the two joins.
        EXPECT_EQ(AddRegistered(registered, c.selected), c.message);
        EXPECT_EQ(registered.size(), c.after);
        EXPECT_EQ(boxes.boxes.size(), c.message == 0 ? 0u : 1u);
        EXPECT_TRUE(std::is_sorted(registered.begin(), registered.end()));
    }
}

TEST_F(UserGroupEditTest, StoringAListThatDiffersMarksPr199)
{
    model.Data().UserInitPresent.fill(-1);
    model.Data().UserInitPresent[0] = 7;
    model.Value(199).Updated = kNoValue;
    EXPECT_EQ(StoreUserGroup({}), UserGroupStore::Changed);
    EXPECT_TRUE(std::all_of(model.Data().UserInitUpdated.begin(), model.Data().UserInitUpdated.end(),
                            [](std::int16_t n) { return n == -1; }));
    // Pr.199 takes the count of stored numbers: 0 for the empty list here, 2 for {79, 7} below.
    EXPECT_EQ(model.Value(199).Updated, 0.0f);

    EXPECT_EQ(StoreUserGroup({79, 7}), UserGroupStore::Changed);
    EXPECT_EQ(model.Data().UserInitUpdated[0], 7);
    EXPECT_EQ(model.Data().UserInitUpdated[1], 79);
    EXPECT_EQ(model.Value(199).Updated, 2.0f);
}

TEST_F(UserGroupEditTest, AListEqualToThePresentOneChangesNoMarker)
{
    model.Data().UserInitPresent.fill(-1);
    model.Data().UserInitPresent[0] = 7;
    // 3 differs from the count of 1 that a changed list would store, so a wrongly written marker
    // would show.
    model.Value(199).Updated = 3.0f;
    EXPECT_EQ(StoreUserGroup({7}), UserGroupStore::Unchanged);
    EXPECT_EQ(model.Data().UserInitUpdated, model.Data().UserInitPresent);
    EXPECT_EQ(model.Value(199).Updated, 3.0f);
}

TEST_F(UserGroupEditTest, AStationNotConfiguredStoresNothing)
{
    SystemData().CurrentStation = 5;
    EXPECT_EQ(StoreUserGroup({7}), UserGroupStore::NoStation);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(StoredUserGroup(true).empty());
}

}  // namespace
