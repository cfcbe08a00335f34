/*
 * Drives the copy, cut, paste, add and delete commands against a small grid and checks the
 * resulting texts, colours and return values. Cell texts name their own column and row, so a text
 * that turns up elsewhere tells where it came from. A copy or cut returns the clipboard text and
 * fills a CopyRecord with the shape; a paste takes both back. The shape counts only while the
 * clipboard text still equals the record's text, so a test has to copy before it pastes, and any
 * later copy into the same record replaces the earlier one.
 */
#include "editor/EditCommands.h"

#include "grid/GridModel.h"

#include <gtest/gtest.h>

namespace {

const QColor kDarkRed(128, 0, 0);

// A document grid of `rows` rows whose cells read "cCOL rROW".
void Fill(GridModel& grid, int rows)
{
    grid.SetMaxCols(13);
    grid.SetMaxRows(rows);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= 13; ++c) {
            grid.SetText(c, r, QStringLiteral("c%1 r%2").arg(c).arg(r));
        }
    }
}

// Gives the text Fill put at a place, counting columns and rows from 1. After a paste, finding
// Cell(2, 1) at column 5, row 7 proves that the content came from column 2, row 1.
QString Cell(int col, int row)
{
    return QStringLiteral("c%1 r%2").arg(col).arg(row);
}

// Accepts whatever it is asked about, so the pastes that use it succeed or fail by shape and
// record alone.
bool Any(int, const QString&)
{
    return true;
}

// gtest builds a new fixture for each test, so no grid or record carries over. The record starts
// with Kind Nothing, which the tests of refused copies rely on.
struct EditCommandsTest : ::testing::Test {
    GridModel grid;
    CopyRecord record;
    void SetUp() override { Fill(grid, 10); }
};

TEST_F(EditCommandsTest, CopyRecordsTheShapeAndGivesTheClipboardText)
{
    struct Case {
        // Selections list first column, first row, last column, last row. The offsets are last
        // minus first: columns 12 to 13 give a ColOffset of 1. Whole rows carry kWholeRows at both
        // ends, so their ColOffset is 0.
        GridSelection Selection;
        CopyKind Kind;
        int ColOffset;
        int RowOffset;
        // Empty means that the loop does not compare the exact text; the whole-rows case is
        // examined after the loop instead.
        QString Text;
    };
    const Case cases[] = {
        {{3, 2, 3, 2}, CopyKind::Cell, 0, 0, Cell(3, 2)},
        {{12, 1, 13, 2},
         CopyKind::Block,
         1,
         1,
         Cell(12, 1) + "\t" + Cell(13, 1) + "\r\n" + Cell(12, 2) + "\t" + Cell(13, 2) + "\r\n"},
        {{kWholeRows, 4, kWholeRows, 5}, CopyKind::Rows, 0, 1, QString()},
    };
    for (const Case& c : cases) {
        const QString text = *EditCopy(grid, c.Selection, record);
        EXPECT_EQ(record.Kind, c.Kind);
        EXPECT_EQ(record.ColOffset, c.ColOffset);
        EXPECT_EQ(record.RowOffset, c.RowOffset);
        EXPECT_EQ(record.Text, text);
        if (!c.Text.isEmpty()) {
            EXPECT_EQ(text, c.Text);
        }
    }
    // The record still holds the last case, rows 4 and 5, so the order of the cases matters here.
    // Each copied row ends in a line break, which makes the split give two rows and an empty third
    // piece.
    const QStringList rows = record.Text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[2].isEmpty());
    // The row number stands before the 13 columns, hence 14 fields, starting with "4", "c1 r4".
    EXPECT_EQ(rows[0].split('\t').size(), 14);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("4\t") + Cell(1, 4) + "\t"));
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("5\t")));
    // Dark red marks cells written by a paste; copying must not colour its source.
    EXPECT_TRUE(grid.Format(3, 2).Fore != kDarkRed);
}

TEST_F(EditCommandsTest, ASelectionOutsideTheGridCopiesNothing)
{
    // With no rows, even the selection at row 0 gives no text. In the second check, row 11 lies
    // just past the ten filled rows. Neither attempt may touch the record.
    GridModel empty;
    empty.SetMaxCols(13);
    EXPECT_FALSE(EditCopy(empty, {1, 0, 1, 0}, record));
    EXPECT_FALSE(EditCopy(grid, {1, 11, 1, 11}, record));
    EXPECT_EQ(record.Kind, CopyKind::Nothing);
}

TEST_F(EditCommandsTest, ACellCopyPastesIntoTheActiveCellOnly)
{
    const QString text = *EditCopy(grid, {2, 1, 2, 1}, record);
    grid.SetActiveCell(5, 7);
    // The selection spans four columns and three rows, but a single copied cell does not fill it.
    // The neighbours to the right and below must keep their texts.
    EXPECT_EQ(EditPaste(grid, {5, 7, 8, 9}, record, text, Any), PasteResult::Pasted);
    EXPECT_EQ(grid.Text(5, 7), Cell(2, 1));
    EXPECT_EQ(grid.Text(6, 7), Cell(6, 7));
    EXPECT_EQ(grid.Text(5, 8), Cell(5, 8));
    EXPECT_EQ(grid.Format(5, 7).Fore, kDarkRed);
}

TEST_F(EditCommandsTest, RowsAddPastedGoBeforeTheActiveRowWithEveryColumn)
{
    const QString text = *EditCopy(grid, {kWholeRows, 10, kWholeRows, 10}, record);
    // Overwrites what the first copy recorded, so the record now describes rows 8 to 10 and only
    // this second text matches it.
    const QString rows = *EditCopy(grid, {kWholeRows, 8, kWholeRows, 10}, record);

    ASSERT_NE(text, rows);
    grid.SetActiveCell(1, 5);
    EXPECT_TRUE(AddPasteAvailable(record, rows));
    EXPECT_EQ(EditAddPaste(grid, record, rows, Any), PasteResult::Pasted);
    // Ten rows plus three inserted. Copied rows 8 to 10 land at 5 to 7, old row 5 moves to 8, old
    // row 10 to 13, and row 4 stays put.
    EXPECT_EQ(grid.MaxRows(), 13);
    for (int c = 1; c <= 13; ++c) {
        EXPECT_EQ(grid.Text(c, 5), Cell(c, 8));
        EXPECT_EQ(grid.Text(c, 7), Cell(c, 10));
        EXPECT_EQ(grid.Text(c, 8), Cell(c, 5));
        EXPECT_EQ(grid.Text(c, 13), Cell(c, 10));
        EXPECT_EQ(grid.Format(c, 6).Fore, kDarkRed);
    }
    EXPECT_EQ(grid.Text(1, 4), Cell(1, 4));
}

TEST_F(EditCommandsTest, RowsAddPasteIntoAnotherDocument)
{
    const QString rows = *EditCopy(grid, {kWholeRows, 2, kWholeRows, 3}, record);
    GridModel other;
    Fill(other, 1);
    other.SetActiveCell(2, 1);
    // The record is not bound to the grid it was copied from. Two rows go in before row 1 of a
    // one-row document, whose own row ends up as row 3.
    EXPECT_EQ(EditAddPaste(other, record, rows, Any), PasteResult::Pasted);
    ASSERT_EQ(other.MaxRows(), 3);
    EXPECT_EQ(other.Text(13, 1), Cell(13, 2));
    EXPECT_EQ(other.Text(13, 2), Cell(13, 3));
    EXPECT_EQ(other.Text(13, 3), Cell(13, 1));
}

TEST_F(EditCommandsTest, ABlockGoesIntoOneCellCutAtTheEdgesOrAMatchingSelection)
{
    struct Case {
        GridSelection Selection;
        PasteResult Result;
        // The first two entries must be the targets of the block's top row, left then right,
        // because their texts are compared below. For the others only the count matters.
        std::vector<std::pair<int, int>> Written;  // cells that now hold a copied text
    };
    // The copied block is two columns by three rows. At column 12, row 10 of a 13 by 10 grid only
    // its top row fits, so two cells are written. Columns 4 to 5 by rows 4 to 6 match the extent
    // and take all six. A selection three columns wide, or one of whole rows, is refused and
    // nothing is written.
    const Case cases[] = {
        {{12, 10, 12, 10}, PasteResult::Pasted, {{12, 10}, {13, 10}}},
        {{4, 4, 5, 6}, PasteResult::Pasted, {{4, 4}, {5, 4}, {4, 5}, {5, 5}, {4, 6}, {5, 6}}},
        {{4, 4, 6, 6}, PasteResult::OtherExtent, {}},
        {{kWholeRows, 4, kWholeRows, 6}, PasteResult::OtherExtent, {}},
    };
    for (const Case& c : cases) {
        GridModel target;
        Fill(target, 10);
        const QString text = *EditCopy(grid, {1, 1, 2, 3}, record);
        EXPECT_EQ(EditPaste(target, c.Selection, record, text, Any), c.Result);
        int copied = 0;
        for (int r = 1; r <= 10; ++r) {
            for (int col = 1; col <= 13; ++col) {
                // A cell counts as written when it no longer names its own place. That works only
                // because no case pastes the block onto the cells it came from, where the texts
                // would be equal and the count zero.
                const bool written = target.Text(col, r) != Cell(col, r);
                copied += written ? 1 : 0;
                if (written) {
                    EXPECT_EQ(target.Format(col, r).Fore, kDarkRed);
                }
            }
        }
        EXPECT_EQ(copied, static_cast<int>(c.Written.size()));
        if (!c.Written.empty()) {
            EXPECT_EQ(target.Text(c.Written[0].first, c.Written[0].second), Cell(1, 1));
            EXPECT_EQ(target.Text(c.Written[1].first, c.Written[1].second), Cell(2, 1));
        }
    }
}

TEST_F(EditCommandsTest, RowsPastedNearTheEndStopAtTheLastRow)
{
    const QString text = *EditCopy(grid, {kWholeRows, 1, kWholeRows, 3}, record);
    // Unlike the add paste, this one does not lengthen the grid: rows 1 and 2 land at 9 and 10,
    // and the third copied row is dropped.
    EXPECT_EQ(EditPaste(grid, {kWholeRows, 9, kWholeRows, 9}, record, text, Any), PasteResult::Pasted);
    EXPECT_EQ(grid.MaxRows(), 10);
    EXPECT_EQ(grid.Text(13, 9), Cell(13, 1));
    EXPECT_EQ(grid.Text(13, 10), Cell(13, 2));
}

TEST_F(EditCommandsTest, TextThatIsNotTheLastCopyGoesIntoTheActiveCellOnly)
{
    ASSERT_TRUE(EditCopy(grid, {kWholeRows, 1, kWholeRows, 2}, record));
    // The first text looks like a two by two table and the second is the recorded text with one
    // character more. Both count as foreign, since the clipboard must equal the record's text
    // exactly.
    const QString foreign[] = {QStringLiteral("x\ty\r\nz\tw\r\n"), record.Text + "x", QStringLiteral("42")};
    for (const QString& text : foreign) {
        GridModel target;
        Fill(target, 10);
        target.SetActiveCell(3, 4);
        EXPECT_FALSE(AddPasteAvailable(record, text));
        EXPECT_EQ(EditAddPaste(target, record, text, Any), PasteResult::Nothing);
        EXPECT_EQ(target.MaxRows(), 10);
        // Although whole rows are selected, the text goes to the active cell, column 3, row 4. It
        // is stored in one piece, tabs and line breaks included, instead of being spread over
        // columns and rows.
        EXPECT_EQ(EditPaste(target, {kWholeRows, 4, kWholeRows, 5}, record, text, Any), PasteResult::Pasted);
        EXPECT_EQ(target.Text(3, 4), text);
        EXPECT_EQ(target.Text(1, 4), Cell(1, 4));
        EXPECT_EQ(target.Text(3, 5), Cell(3, 5));
    }
}

TEST_F(EditCommandsTest, ARefusedTextLeavesItsCellAndAnEmptyClipboardDoesNothing)
{
    grid.SetActiveCell(2, 2);
    // The check handed to the paste has the last word on a text: when it returns false, the result
    // is Nothing and the cell keeps what it had. The empty clipboard gives Nothing too, even with
    // a check that accepts everything.
    const auto noBreaks = [](int, const QString& text) { return !text.contains('\n'); };
    EXPECT_EQ(EditPaste(grid, {2, 2, 2, 2}, record, QStringLiteral("a\nb"), noBreaks), PasteResult::Nothing);
    EXPECT_EQ(EditPaste(grid, {2, 2, 2, 2}, record, QString(), Any), PasteResult::Nothing);
    EXPECT_EQ(grid.Text(2, 2), Cell(2, 2));
}

TEST_F(EditCommandsTest, CutClearsTheSelectionAndLeavesCopysText)
{
    const QString text = *EditCut(grid, {2, 3, 3, 4}, record);
    EXPECT_EQ(text, record.Text);
    EXPECT_EQ(record.Kind, CopyKind::Block);
    EXPECT_TRUE(grid.Text(2, 3).isEmpty());
    EXPECT_TRUE(grid.Text(3, 4).isEmpty());
    EXPECT_EQ(grid.Text(4, 3), Cell(4, 3));
    // A cut fills the record just as a copy does, so pasting at the block's top left cell brings
    // all four texts back.
    EXPECT_EQ(EditPaste(grid, {2, 3, 2, 3}, record, text, Any), PasteResult::Pasted);
    EXPECT_EQ(grid.Text(3, 4), Cell(3, 4));
    // EXPECT_EQ takes its arguments by reference, so record.Text is read after the cut has
    // refilled it, whichever argument is evaluated first.
    EXPECT_EQ(*EditCut(grid, {kWholeRows, 5, kWholeRows, 5}, record), record.Text);
    for (int c = 1; c <= 13; ++c) {
        // Cut rows stay in the grid with empty cells; they do not get the defaults, such as "No"
        // or "0000", of an added row.
        EXPECT_TRUE(grid.Text(c, 5).isEmpty());
    }
}

TEST_F(EditCommandsTest, AddRowsMovesTheRowsDownAndBlanksTheActiveRow)
{
    grid.SetActiveCell(2, 4);
    EditAddRows(grid);
    EXPECT_EQ(grid.MaxRows(), 11);
    // Defaults of an added row, by column. Columns count from 1 and the list from 0, hence blank[c
    // - 1].
    const QStringList blank = {"", "", "", "0", "No", "No", "No", "", "", "0", "0000", "0", ""};
    for (int c = 1; c <= 13; ++c) {
        EXPECT_EQ(grid.Text(c, 4), blank[c - 1]);
        EXPECT_EQ(grid.Text(c, 5), Cell(c, 4));
        EXPECT_EQ(grid.Text(c, 11), Cell(c, 10));
        EXPECT_EQ(grid.Text(c, 3), Cell(c, 3));
    }
}

TEST_F(EditCommandsTest, DeleteRowsMovesTheFollowingRowsUp)
{
    struct Case {
        int Rows;
        GridSelection Selection;
        int Left;
        bool Deleted;
    };
    // Rows go as a whole even if only some columns are selected: columns 2 to 4 of rows 3 to 5
    // remove three rows and leave seven. Deleting every row is allowed and leaves none. The
    // selections of one cell delete nothing, and neither does a grid without rows.
    const Case cases[] = {
        {10, {2, 3, 4, 5}, 7, true},
        {10, {kWholeRows, 8, kWholeRows, 10}, 7, true},
        {3, {kWholeRows, 1, kWholeRows, 3}, 0, true},
        {2, {1, 1, 1, 1}, 2, false},
        {1, {1, 1, 1, 1}, 1, false},
        {0, {1, 0, 1, 0}, 0, false},
    };
    for (const Case& c : cases) {
        GridModel target;
        Fill(target, c.Rows);
        EXPECT_EQ(EditDeleteRows(target, c.Selection), c.Deleted);
        EXPECT_EQ(target.MaxRows(), c.Left);
        // Redrawing has to be on again after a refused deletion as well as a successful one.
        EXPECT_TRUE(target.Redraw());
    }
    EXPECT_TRUE(EditDeleteRows(grid, {2, 3, 4, 5}));
    // Three rows are gone, so what followed moves up by three: 6 to 3 and 10 to 7.
    EXPECT_EQ(grid.Text(1, 3), Cell(1, 6));
    EXPECT_EQ(grid.Text(13, 7), Cell(13, 10));
}

// A name holding a tab (the reader keeps one) moves with its row as one cell: no
// later column of the row shifts when rows are added or deleted above it.
TEST_F(EditCommandsTest, RowsMoveWholeWhateverTheirCellsHold)
{
    const QString tabbed = QStringLiteral("Na\tme");
    const QString broken = QStringLiteral("Un\r\nit");
    grid.SetText(2, 6, tabbed);
    grid.SetText(8, 6, broken);
    // Lies to the right of both odd cells, so a row split at the tab or line break would show up
    // as a shifted number.
    grid.SetText(10, 6, QStringLiteral("1001"));
    grid.SetActiveCell(1, 3);
    // Two rows go in before row 3, taking row 6 to 8. Deleting rows 1 to 4 afterwards takes it on
    // to 4 and leaves 10 + 2 - 4 = 8 rows.
    EditAddRows(grid, 2);
    EXPECT_EQ(grid.Text(2, 8), tabbed);
    EXPECT_EQ(grid.Text(8, 8), broken);
    EXPECT_EQ(grid.Text(10, 8), QStringLiteral("1001"));
    EXPECT_EQ(grid.Text(13, 8), Cell(13, 6));
    EXPECT_EQ(grid.Text(10, 4), QStringLiteral("0"));  // both new rows blank
    EXPECT_EQ(grid.Text(1, 5), Cell(1, 3));
    ASSERT_TRUE(EditDeleteRows(grid, {kWholeRows, 1, kWholeRows, 4}));
    EXPECT_EQ(grid.Text(2, 4), tabbed);
    EXPECT_EQ(grid.Text(10, 4), QStringLiteral("1001"));
    EXPECT_EQ(grid.Text(11, 4), Cell(11, 6));
    EXPECT_EQ(grid.MaxRows(), 8);
}

// Copied as block or rows, such a cell would come back as several: the copy is
// refused, naming the cell; the cell alone copies.
TEST_F(EditCommandsTest, ABlockWithATabOrLineBreakIsNotCopied)
{
    grid.SetText(2, 6, QStringLiteral("Na\tme"));
    grid.SetText(8, 7, QStringLiteral("a\nb"));
    // SaveRefusal gives the row before the column, the reverse of a selection. Rows 5 to 7 hold
    // both odd cells, and the upper one, row 6, column 2, is named. Columns 3 to 8 miss that one,
    // so row 7, column 8 is named. The last selection misses both.
    const struct {
        GridSelection selection;
        std::optional<SaveRefusal> refusal;
    } cases[] = {
        {{kWholeRows, 5, kWholeRows, 7}, SaveRefusal{6, 2, 303}},
        {{1, 6, 3, 6}, SaveRefusal{6, 2, 303}},
        {{3, 6, 8, 7}, SaveRefusal{7, 8, 303}},
        {{2, 6, 2, 6}, std::nullopt},
        {{3, 5, 13, 6}, std::nullopt},
    };
    for (const auto& c : cases) {
        // A new record for each case, so that Kind Nothing shows the refused copy wrote nothing
        // into it.
        CopyRecord copied;
        const std::optional<SaveRefusal> refusal = CopyRefusal(grid, c.selection);
        ASSERT_EQ(refusal.has_value(), c.refusal.has_value()) << c.selection.Row1;
        EXPECT_EQ(EditCopy(grid, c.selection, copied).has_value(), !c.refusal) << c.selection.Row1;
        if (refusal) {
            EXPECT_EQ(refusal->Row, c.refusal->Row);
            EXPECT_EQ(refusal->Col, c.refusal->Col);
            EXPECT_EQ(refusal->Reason, c.refusal->Reason);
            EXPECT_EQ(copied.Kind, CopyKind::Nothing);
        }
    }
    CopyRecord cut;
    EXPECT_FALSE(EditCut(grid, {kWholeRows, 6, kWholeRows, 6}, cut).has_value());
    EXPECT_EQ(grid.Text(2, 6), QStringLiteral("Na\tme"));  // a refused cut empties nothing
    EXPECT_EQ(grid.Text(3, 6), Cell(3, 6));
}

TEST(EditCommandsEmptyGrid, CommandsDoNoHarmAndAddMakesRowOne)
{
    GridModel grid;
    grid.SetMaxCols(13);
    CopyRecord record;
    // Built from the active cell as the grid reports it while it has no rows, so the commands get
    // the position a caller would have.
    const GridSelection none{grid.ActiveCol(), grid.ActiveRow(), grid.ActiveCol(), grid.ActiveRow()};
    EXPECT_FALSE(EditCut(grid, none, record));
    EXPECT_EQ(EditPaste(grid, none, record, QStringLiteral("x"), Any), PasteResult::Nothing);
    EXPECT_FALSE(EditDeleteRows(grid, none));
    EditAddRows(grid);
    EXPECT_EQ(grid.MaxRows(), 1);
    EXPECT_EQ(grid.Text(11, 1), QStringLiteral("0000"));
    EXPECT_EQ(grid.ActiveRow(), 1);
}

}  // namespace
