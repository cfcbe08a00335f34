/*
 * Works out the cell that one key step leads to, from plain numbers and without touching a grid.
 * StepCursor first notes which edges the cell lies on, then moves the copy in target or sets one
 * of its flags, never both. The caller has to check the flags, since the position alone does not
 * tell why it stayed.
 */
#include "grid/GridCursor.h"

CursorTarget StepCursor(int col, int row, int maxCols, int maxRows, CursorStep step)
{
    // In a grid of 3 columns and 2 rows, Next from (3, 1) gives (1, 2) and Previous from there
    // returns to (3, 1). Next from (3, 2) stays and sets PastLast.
    CursorTarget target{col, row};
    // The comparisons are <= and >= so that position 0 (no active cell) and an empty grid count as
    // edges; in a grid of 0 x 0, any step from (0, 0) stays there.
    const bool firstCol = col <= 1;
    const bool lastCol = col >= maxCols;
    const bool firstRow = row <= 1;
    const bool lastRow = row >= maxRows;
    switch (step) {
    case CursorStep::Next:
        if (!lastCol) {
            ++target.Col;
        } else if (!lastRow) {
            target.Col = 1;
            ++target.Row;
        } else {
            target.PastLast = true;
        }
        break;
    case CursorStep::Previous:
        if (!firstCol) {
            --target.Col;
        } else if (!firstRow) {
            target.Col = maxCols;
            --target.Row;
        } else {
            target.PastFirst = true;
        }
        break;
    case CursorStep::Up:
        if (firstRow) {
            target.PastFirst = true;
        } else {
            --target.Row;
        }
        break;
    case CursorStep::Down:
        if (lastRow) {
            target.PastLast = true;
        } else {
            ++target.Row;
        }
        break;
    case CursorStep::Left:
        if (firstCol) {
            target.PastFirst = true;
        } else {
            --target.Col;
        }
        break;
    case CursorStep::Right:
        if (lastCol) {
            target.PastLast = true;
        } else {
            ++target.Col;
        }
        break;
    }
    return target;
}
