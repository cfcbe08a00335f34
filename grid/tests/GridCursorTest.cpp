// Steps of the active cell through a 3 x 2 grid, and the steps past its ends.
#include "grid/GridCursor.h"

#include <gtest/gtest.h>

namespace {

// Hands StepCursor a start cell and a step in a grid of three columns and two rows, and compares
// the cell it returns and its two edge flags with the table.
TEST(GridCursor, StepsAndEdges)
{
    struct Case {
        int col, row;
        CursorStep step;
        int toCol, toRow;
        bool pastLast, pastFirst;
    };
    // Next and Previous run on over row ends: Next from (3,1) gives (1,2). Left and Right keep to
    // their row, so Right from (3,1) stays there with pastLast set, although row 2 follows. A step
    // over an edge returns the start cell with one flag set.
    const Case cases[] = {
        {1, 1, CursorStep::Next, 2, 1, false, false},     {3, 1, CursorStep::Next, 1, 2, false, false},
        {3, 2, CursorStep::Next, 3, 2, true, false},      {2, 2, CursorStep::Previous, 1, 2, false, false},
        {1, 2, CursorStep::Previous, 3, 1, false, false}, {1, 1, CursorStep::Previous, 1, 1, false, true},
        {2, 1, CursorStep::Up, 2, 1, false, true},        {2, 1, CursorStep::Down, 2, 2, false, false},
        {2, 2, CursorStep::Down, 2, 2, true, false},      {1, 2, CursorStep::Left, 1, 2, false, true},
        {3, 1, CursorStep::Right, 3, 1, true, false},     {2, 1, CursorStep::Right, 3, 1, false, false},
    };
    for (const Case& c : cases) {
        const CursorTarget t = StepCursor(c.col, c.row, 3, 2, c.step);
        EXPECT_EQ(t.Col, c.toCol) << c.col << "," << c.row << " step " << static_cast<int>(c.step);
        EXPECT_EQ(t.Row, c.toRow) << c.col << "," << c.row << " step " << static_cast<int>(c.step);
        EXPECT_EQ(t.PastLast, c.pastLast) << c.col << "," << c.row << " step " << static_cast<int>(c.step);
        EXPECT_EQ(t.PastFirst, c.pastFirst) << c.col << "," << c.row << " step " << static_cast<int>(c.step);
    }
}

}  // namespace
