// Where the active cell goes when the user steps through a grid with Tab, Shift+Tab
// or the arrow keys, and when such a step would leave the grid past its first or
// last cell (the grid then stays and reports the attempt).
#pragma once

enum class CursorStep { Next, Previous, Up, Down, Left, Right };

struct CursorTarget {
    int Col = 0;
    int Row = 0;
    bool PastLast = false;   // the step would go beyond the last cell
    bool PastFirst = false;  // the step would go before the first cell
};

// The cell after one step from (col, row) in a grid of maxCols x maxRows data
// cells, counted from 1. Next and Previous run along the rows and wrap to the next
// or previous row; the arrows stay in their line. At an edge the target is the
// cell itself with PastLast or PastFirst set.
[[nodiscard]] CursorTarget StepCursor(int col, int row, int maxCols, int maxRows, CursorStep step);
