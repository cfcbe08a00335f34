/*
 * Carries out copy, cut, paste, row insertion and row deletion on the grid, leaving the clipboard
 * itself to the caller. A copy returns the text and fills a CopyRecord with its kind and extent. A
 * paste compares the clipboard with that record: if the texts match, the kind decides how the
 * cells are laid out, otherwise the text is foreign and goes whole into the active cell.
 * EditAddPaste joins the two halves by inserting blank rows and pasting over them. The caller's
 * PasteCheck decides for each cell whether a text may be written.
 */
#include "editor/EditCommands.h"

#include "editor/GridRows.h"
#include "grid/GridClip.h"
#include "grid/GridModel.h"

#include <QColor>

#include <algorithm>
#include <array>

namespace {

const QColor kPastedText(128, 0, 0);
const QString kRowEnd = QStringLiteral("\r\n");

// Columns 1 to 13 of a new row.
const std::array<QString, kGridColumns> kBlankRow = {QString(),
                                                     QString(),
                                                     QString(),
                                                     QStringLiteral("0"),
                                                     QStringLiteral("No"),
                                                     QStringLiteral("No"),
                                                     QStringLiteral("No"),
                                                     QString(),
                                                     QString(),
                                                     QStringLiteral("0"),
                                                     QStringLiteral("0000"),
                                                     QStringLiteral("0"),
                                                     QString()};

// A whole-row selection holds a marker instead of column numbers, so equal columns there do not
// mean one cell.
bool OneCell(const GridSelection& s)
{
    return s.Col1 != kWholeRows && s.Col1 == s.Col2 && s.Row1 == s.Row2;
}

bool HoldsCell(const GridModel& grid, const GridSelection& s)
{
    return s.Row1 >= 1 && s.Row1 <= s.Row2 && s.Row2 <= grid.MaxRows() &&
           (s.Col1 == kWholeRows || (s.Col1 >= 1 && s.Col1 <= s.Col2 && s.Col2 <= grid.MaxCols()));
}

CellBlock DataCells(const GridModel& grid, const GridSelection& s)
{
    return s.Col1 == kWholeRows ? CellBlock{1, s.Row1, grid.MaxCols(), s.Row2}
                                : CellBlock{s.Col1, s.Row1, s.Col2, s.Row2};
}

// Row `from`'s texts into row `to`.
void MoveRowTexts(GridModel& grid, int from, int to)
{
    for (int c = 1; c <= grid.MaxCols(); ++c) {
        grid.SetText(c, to, grid.Text(c, from));
    }
}

// The lines of `clip` written from (col, row) on, cells past the grid's edges or
// past `lastRow` dropped; `skip` leading cells of each line ignored.
bool WriteBlock(GridModel& grid, const QString& clip, int col, int row, int lastCol, int lastRow, int skip,
                const PasteCheck& check)
{
    bool wrote = false;
    const std::vector<QStringList> lines = SplitClip(clip);
    lastCol = std::min(lastCol, grid.MaxCols());
    lastRow = std::min(lastRow, grid.MaxRows());
    for (std::size_t r = 0; r < lines.size() && row + static_cast<int>(r) <= lastRow; ++r) {
        const int atRow = row + static_cast<int>(r);
        // The skipped cells do not shift the target: with `skip` 1 and `col` 1, item 1 of the line
        // lands in column 1.
        for (qsizetype c = skip; c < lines[r].size() && col + c - skip <= lastCol; ++c) {
            const int atCol = col + static_cast<int>(c) - skip;
            // A refused text leaves its cell as it is, and the rest of the block is still written.
            if (!check(atCol, lines[r][c])) {
                continue;
            }
            grid.SetText(atCol, atRow, lines[r][c]);
            grid.SetForeColor(atCol, atRow, kPastedText);
            wrote = true;
        }
    }
    return wrote;
}

}  // namespace

std::optional<SaveRefusal> CopyRefusal(const GridModel& grid, const GridSelection& selection)
{
    // One cell is copied as its bare text, so tabs and breaks in it cannot be mistaken for cell
    // borders and need no refusal.
    if (!HoldsCell(grid, selection) || OneCell(selection)) {
        return std::nullopt;
    }
    const CellBlock block = DataCells(grid, selection);
    for (int r = block.Row1; r <= block.Row2; ++r) {
        for (int c = block.Col1; c <= block.Col2; ++c) {
            const QString text = grid.Text(c, r);
            if (text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\n')) ||
                text.contains(QLatin1Char('\r'))) {
                return SaveRefusal{r, c, kCellCarriesSeparators};
            }
        }
    }
    return std::nullopt;
}

std::optional<QString> EditCopy(const GridModel& grid, const GridSelection& selection, CopyRecord& record)
{
    if (!HoldsCell(grid, selection) || CopyRefusal(grid, selection)) {
        return std::nullopt;
    }
    if (selection.Col1 == kWholeRows) {
        QString text;
        for (int r = selection.Row1; r <= selection.Row2; ++r) {
            // Each line begins with its row number, the one leading cell that the paste of rows
            // skips.
            text += QString::number(r) + QLatin1Char('\t') + grid.Clip({1, r, grid.MaxCols(), r}) + kRowEnd;
        }
        // The record keeps offsets, not counts: rows 3 to 5 give a row offset of 2.
        record = {CopyKind::Rows, 0, selection.Row2 - selection.Row1, text};
    } else if (OneCell(selection)) {
        record = {CopyKind::Cell, 0, 0, grid.Text(selection.Col1, selection.Row1)};
    } else {
        record = {CopyKind::Block, selection.Col2 - selection.Col1, selection.Row2 - selection.Row1,
                  grid.Clip(DataCells(grid, selection)) + kRowEnd};
    }
    return record.Text;
}

std::optional<QString> EditCut(GridModel& grid, const GridSelection& selection, CopyRecord& record)
{
    if (!HoldsCell(grid, selection)) {
        return std::nullopt;
    }
    // Cells are cleared only after the copy succeeded, so a refused copy loses no text.
    std::optional<QString> text = EditCopy(grid, selection, record);
    if (text) {
        grid.ClearBlock(DataCells(grid, selection));
    }
    return text;
}

PasteResult EditPaste(GridModel& grid, const GridSelection& selection, const CopyRecord& record,
                      const QString& clipboard, const PasteCheck& check)
{
    if (clipboard.isEmpty()) {
        return PasteResult::Nothing;
    }
    // The record counts only while the clipboard still holds the very text it was made for; text
    // copied elsewhere since then is treated as foreign.
    const CopyKind kind = clipboard == record.Text ? record.Kind : CopyKind::Nothing;
    bool wrote = false;
    if (kind == CopyKind::Block && selection.Row1 >= 1) {
        const int lastCol = selection.Col1 + record.ColOffset;
        const int lastRow = selection.Row1 + record.RowOffset;
        // A single selected cell serves as the top left corner, but a larger selection must match
        // the copied extent. A block with offsets 1 and 2 pasted at column 4, row 5 needs columns
        // 4 to 5 and rows 5 to 7.
        if (!OneCell(selection) && (selection.Col2 != lastCol || selection.Row2 != lastRow)) {
            return PasteResult::OtherExtent;
        }
        wrote = WriteBlock(grid, clipboard, selection.Col1, selection.Row1, lastCol, lastRow, 0, check);
    } else if (kind == CopyKind::Rows && selection.Row1 >= 1) {
        wrote =
            WriteBlock(grid, clipboard, 1, selection.Row1, grid.MaxCols(), selection.Row1 + record.RowOffset, 1, check);
    } else if (kind != CopyKind::Block && kind != CopyKind::Rows) {
        // A copied cell and foreign text both go to the active cell, whatever the selection, and
        // are not split at tabs or line ends.
        const int col = grid.ActiveCol();
        const int row = grid.ActiveRow();
        if (col >= 1 && row >= 1 && check(col, clipboard)) {
            grid.SetText(col, row, clipboard);
            grid.SetForeColor(col, row, kPastedText);
            wrote = true;
        }
    }
    return wrote ? PasteResult::Pasted : PasteResult::Nothing;
}

bool AddPasteAvailable(const CopyRecord& record, const QString& clipboard)
{
    return record.Kind == CopyKind::Rows && !clipboard.isEmpty() && clipboard == record.Text;
}

PasteResult EditAddPaste(GridModel& grid, const CopyRecord& record, const QString& clipboard, const PasteCheck& check)
{
    if (!AddPasteAvailable(record, clipboard)) {
        return PasteResult::Nothing;
    }
    EditAddRows(grid, record.RowOffset + 1);
    // EditAddRows has made the first new row active, so the row must be read after that call.
    const int row = grid.ActiveRow();
    const PasteResult result =
        EditPaste(grid, {kWholeRows, row, kWholeRows, row + record.RowOffset}, record, clipboard, check);
    // The rows have been added even if the check refused every text, so the grid has changed and
    // the result must say so.
    return result == PasteResult::Nothing ? PasteResult::Pasted : result;
}

void EditAddRows(GridModel& grid, int count)
{
    if (count < 1) {
        return;
    }
    const int oldRows = grid.MaxRows();
    // New rows go in before the active row; the upper bound, one past the last row, allows them to
    // be appended.
    const int at = std::clamp(grid.ActiveRow(), 1, oldRows + 1);
    grid.SetRedraw(false);
    grid.SetMaxRows(oldRows + count);
    // Going from the bottom up keeps a row from being overwritten before it has moved. With 5
    // rows, 2 new ones and `at` 3, row 5 goes to 7, 4 to 6 and 3 to 5.
    for (int r = oldRows; r >= at; --r) {
        MoveRowTexts(grid, r, r + count);
    }
    for (int r = at; r < at + count; ++r) {
        for (int c = 1; c <= grid.MaxCols(); ++c) {
            // The blank row covers only the first kGridColumns columns; further ones are emptied.
            grid.SetText(c, r, c <= kGridColumns ? kBlankRow[static_cast<std::size_t>(c - 1)] : QString());
        }
    }
    grid.SetRedraw(true);
    grid.SetActiveCell(std::max(grid.ActiveCol(), 1), at);
}

bool EditDeleteRows(GridModel& grid, const GridSelection& selection)
{
    const int rows = grid.MaxRows();
    const int first = selection.Row1;
    const int last = std::min(selection.Row2, rows);
    // A grid of two rows or fewer gives up none, and a selection reaching past the last row is cut
    // off there.
    if (rows <= 2 || first < 1 || first > last) {
        return false;
    }
    const int count = last - first + 1;
    grid.SetRedraw(false);
    // Here the rows move up, so the loop runs from the top down, and the grid shrinks only
    // afterwards. Deleting rows 2 to 3 of 6 moves 4 to 2, 5 to 3 and 6 to 4, then leaves 4 rows.
    for (int r = last + 1; r <= rows; ++r) {
        MoveRowTexts(grid, r, r - count);
    }
    grid.SetMaxRows(rows - count);
    grid.SetRedraw(true);
    return true;
}
