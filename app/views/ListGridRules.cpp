/*
 * Answers from its arguments alone which keys and cursor moves a list grid lets through, except in
 * EntryHold, which remembers a result between calls.
 */
#include "app/views/ListGridRules.h"

bool SwallowGridKey(const ListGridTraits& traits, int keyCode, int row, int rows, bool editing)
{
    switch (keyCode) {
    case kKeyUp:
        return row == 1;
    case kKeyDown:
        return row == rows;
    case kKeyLeft:
    case kKeyRight:
        return !editing;
    case kKeyTab:
        return traits.SwallowTab;
    default:
        return false;
    }
}

bool FollowCursorMove(const ListGridTraits& traits, int newCol, int newRow)
{
    if (newCol == -1 || newRow == -1) {
        return false;
    }
    return !traits.FollowRowsFromOne || newRow >= 1;
}

bool EntryHold::RefuseMove(bool click)
{
    if (lastEntryValid_ == -1) {
        return false;
    }
    // Reset before answering, so the same move succeeds when repeated.
    lastEntryValid_ = -1;
    return !click;
}
