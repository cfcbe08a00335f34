// The edit commands of a document grid as plain code on its model: copy, cut,
// paste, add paste, add rows and delete rows, with the record of the block copied
// last that decides how a paste puts the clipboard text back. The window passes the
// clipboard text in and puts the copied text on the clipboard.
#pragma once

#include "editor/DocumentFile.h"

#include <QString>

#include <functional>
#include <optional>

class GridModel;

// A selection of the document grid; Col1 kWholeRows means whole rows Row1 to Row2.
inline constexpr int kWholeRows = -1;
struct GridSelection {
    int Col1 = 0;
    int Row1 = 0;
    int Col2 = 0;
    int Row2 = 0;

    bool operator==(const GridSelection&) const = default;
};

enum class CopyKind { Nothing, Cell, Block, Rows };

// The block copied last and the text it put on the clipboard. It counts for a paste
// only while the clipboard holds exactly that text.
struct CopyRecord {
    CopyKind Kind = CopyKind::Nothing;
    int ColOffset = 0;
    int RowOffset = 0;
    QString Text;
};

enum class PasteResult { Nothing, Pasted, OtherExtent };

// Asked before a pasted text is written into a cell; false leaves the cell as it was.
using PasteCheck = std::function<bool(int col, const QString& text)>;

// Records the selection and returns the text for the clipboard: one cell's text, a
// block's cells (tabs between cells, CR LF after each row), or whole rows from the
// row number on. Nothing is recorded or returned when the selection holds no cell,
// or when it is a block or rows with a cell holding a tab or line break (which
// would split into other cells when pasted; CopyRefusal names that cell).
[[nodiscard]] std::optional<QString> EditCopy(const GridModel& grid, const GridSelection& selection,
                                              CopyRecord& record);
// The first cell of a block or of rows that the clipboard cannot carry (a tab or a
// line break in it), with the save's reason; nothing for a single cell.
[[nodiscard]] std::optional<SaveRefusal> CopyRefusal(const GridModel& grid, const GridSelection& selection);
// Copy, then the selected cells emptied (whole rows: every data cell).
[[nodiscard]] std::optional<QString> EditCut(GridModel& grid, const GridSelection& selection, CopyRecord& record);

// The clipboard text back into the grid. A copied block or rows whose text the
// clipboard still holds go back in their shape, cut off at the grid's edges; a
// block needs a selection of one cell or of its own extent. Any other text goes
// whole into the active cell. Pasted cells turn dark red.
[[nodiscard]] PasteResult EditPaste(GridModel& grid, const GridSelection& selection, const CopyRecord& record,
                                    const QString& clipboard, const PasteCheck& check);
// True when copied rows are still on the clipboard.
[[nodiscard]] bool AddPasteAvailable(const CopyRecord& record, const QString& clipboard);
// The copied rows inserted before the active row and pasted there.
[[nodiscard]] PasteResult EditAddPaste(GridModel& grid, const CopyRecord& record, const QString& clipboard,
                                       const PasteCheck& check);

// `count` rows inserted before the active row (row 1 of an empty grid), each with
// the blank-row values; the rows below move down cell by cell, whatever they hold.
void EditAddRows(GridModel& grid, int count = 1);
// The rows the selection touches removed, the rows below moving up cell by cell; a
// grid of one or two rows keeps them.
// True when rows were removed.
[[nodiscard]] bool EditDeleteRows(GridModel& grid, const GridSelection& selection);
