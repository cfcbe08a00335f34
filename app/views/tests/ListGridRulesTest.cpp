// The grid rules of the list windows: the keys each kind swallows, which cursor moves
// are followed up, and the cursor held back once after an entry that was not stored.
#include "app/views/ListGridRules.h"

#include <gtest/gtest.h>

namespace {

TEST(ListGridRules, KeysSwallowedByWindowKind)
{
    constexpr int kEnter = 13;
    constexpr int kDigit = '5';
    const struct {
        const char* window;
        // Up on row 1 and Down on row 10, the last row in this test, are swallowed in all three
        // kinds, also in the cases with a cell being edited. Left and Right are swallowed only
        // outside editing, which leaves them to the text cursor in an open cell. Tab passes in the
        // functional list alone.
        ListGridTraits traits;
        int key;
        int row;
        bool editing;
        bool swallowed;
    } cases[] = {
        {"all", kAllListTraits, kKeyUp, 1, false, true},
        {"all", kAllListTraits, kKeyUp, 1, true, true},
        {"all", kAllListTraits, kKeyUp, 2, false, false},
        {"all", kAllListTraits, kKeyDown, 10, false, true},
        {"all", kAllListTraits, kKeyDown, 9, true, false},
        {"all", kAllListTraits, kKeyLeft, 5, false, true},
        {"all", kAllListTraits, kKeyRight, 5, false, true},
        {"all", kAllListTraits, kKeyLeft, 5, true, false},
        {"all", kAllListTraits, kKeyRight, 5, true, false},
        {"all", kAllListTraits, kKeyTab, 5, false, true},
        {"all", kAllListTraits, kKeyTab, 5, true, true},
        {"all", kAllListTraits, kEnter, 10, false, false},
        {"all", kAllListTraits, kDigit, 1, false, false},
        {"functional", kFunctionalListTraits, kKeyTab, 5, false, false},
        {"functional", kFunctionalListTraits, kKeyUp, 1, false, true},
        {"functional", kFunctionalListTraits, kKeyDown, 10, true, true},
        {"functional", kFunctionalListTraits, kKeyLeft, 3, false, true},
        {"functional", kFunctionalListTraits, kKeyRight, 3, true, false},
        {"individual", kIndividualListTraits, kKeyTab, 5, false, true},
        {"individual", kIndividualListTraits, kKeyUp, 1, false, true},
        {"individual", kIndividualListTraits, kKeyDown, 10, false, true},
        {"individual", kIndividualListTraits, kKeyDown, 3, false, false},
        {"individual", kIndividualListTraits, kKeyRight, 3, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SwallowGridKey(c.traits, c.key, c.row, 10, c.editing), c.swallowed)
            << c.window << " key " << c.key << " row " << c.row << (c.editing ? " editing" : "");
    }
}

TEST(ListGridRules, CursorMovesFollowedUp)
{
    // Row 0 is followed in the all list but not in the two others, which start at row 1. A column
    // or row of -1 is not followed in the kinds tried with it.
    const struct {
        ListGridTraits traits;
        int newCol;
        int newRow;
        bool followed;
    } cases[] = {
        {kAllListTraits, 6, 3, true},          {kAllListTraits, 2, 0, true},
        {kAllListTraits, -1, 3, false},        {kAllListTraits, 6, -1, false},
        {kFunctionalListTraits, 6, 1, true},   {kFunctionalListTraits, 6, 0, false},
        {kIndividualListTraits, 6, 0, false},  {kIndividualListTraits, 1, 4, true},
        {kIndividualListTraits, -1, 4, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FollowCursorMove(c.traits, c.newCol, c.newRow), c.followed) << c.newCol << "," << c.newRow;
    }
}

TEST(ListGridRules, AnEntryNotStoredHoldsTheCursorOnce)
{
    // The state is 0 while a hold is pending and -1 once there is none. A new object starts at 0,
    // so its first move is refused just like one after an entry that was not stored.
    EntryHold hold;
    EXPECT_EQ(hold.LastEntryValid(), 0);
    EXPECT_TRUE(hold.RefuseMove());  // the first move after opening
    EXPECT_FALSE(hold.RefuseMove());
    hold.Validated(true);
    EXPECT_EQ(hold.LastEntryValid(), -1);
    EXPECT_FALSE(hold.RefuseMove());
    hold.Validated(false);
    EXPECT_EQ(hold.LastEntryValid(), 0);
    EXPECT_TRUE(hold.RefuseMove());
    // Refusing uses up the hold: the state goes back to -1, as after a valid entry, and the next
    // move passes. Without that the cursor could not leave the cell.
    EXPECT_EQ(hold.LastEntryValid(), -1);
    EXPECT_FALSE(hold.RefuseMove());
    // A valid entry after a bad one lifts the hold before any move has used it.
    hold.Validated(false);
    hold.Validated(true);
    EXPECT_FALSE(hold.RefuseMove());
}

TEST(ListGridRules, AClickIsNeverHeldBackAndEndsTheHold)
{
    EntryHold hold;
    // The argument true marks a click. It lets the move through and spends the hold too, so the
    // plain move after it passes as well.
    EXPECT_FALSE(hold.RefuseMove(true));  // the first move after opening, by a click
    EXPECT_FALSE(hold.RefuseMove());
    hold.Validated(false);
    EXPECT_FALSE(hold.RefuseMove(true));
    EXPECT_EQ(hold.LastEntryValid(), -1);
    EXPECT_FALSE(hold.RefuseMove());
}

}  // namespace
