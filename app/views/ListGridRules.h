// The decisions a parameter list window takes on its grid's events, apart from the
// widgets: which keys the grid swallows, the held-back cursor after an entry that was
// not stored, and whether a cursor move is followed up in the setting panel.
#pragma once

// What sets the list windows apart in their grid handling.
struct ListGridTraits {
    // Tab is swallowed (the all list, the individual lists) or moves the cursor.
    bool SwallowTab = true;
    // A cursor move is followed up for a new row of 1 or more only (else also row 0).
    bool FollowRowsFromOne = false;
};

inline constexpr ListGridTraits kAllListTraits{true, false};
inline constexpr ListGridTraits kFunctionalListTraits{false, true};
inline constexpr ListGridTraits kIndividualListTraits{true, true};

inline constexpr int kKeyTab = 9;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;

// A key down in the grid (classic key code) on `row` of `rows`, the grid editing a cell
// or not: true when the key is swallowed. Up on row 1 and Down on the last row, Left
// and Right outside edit mode, Tab when the traits say so.
[[nodiscard]] bool SwallowGridKey(const ListGridTraits& traits, int keyCode, int row, int rows, bool editing);

// A cursor move out of a cell: the window follows it (selects the new row, mirrors it
// in the setting panel and sets the help id) unless it leaves the grid.
[[nodiscard]] bool FollowCursorMove(const ListGridTraits& traits, int newCol, int newRow);

// The result of the last validation of an Updated value (LastEntryValid): while it is
// not -1 the next move out of a cell by the keyboard is refused once. It starts at 0,
// so the first such move after the window opened is held back as after an entry that
// was not stored. A click is never held back: the row clicked is the current row.
class EntryHold {
public:
    // After a Change: stored or not.
    void Validated(bool stored) { lastEntryValid_ = stored ? -1 : 0; }
    // A move out of a cell (by a mouse click or not): true when it is refused; the
    // hold ends with either.
    [[nodiscard]] bool RefuseMove(bool click = false);
    [[nodiscard]] int LastEntryValid() const { return lastEntryValid_; }

private:
    int lastEntryValid_ = 0;
};
