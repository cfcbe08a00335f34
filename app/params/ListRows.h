// The rows of a parameter list: one row per parameter written from its definition
// and the station's PC-side values, the range text and the check of an entered
// updated value, the rows of the all list, and the setting panel kept in step
// with the row the user is on.
#pragma once

#include <QString>

class GridModel;
class ListWindow;

// Writes the row's cells that changed: with fullRefresh also number, name and row
// colour; the height is fitted to a changed name or Present Setting. `station` is the station's position, `def` the position
// of the parameter's first definition record.
void ShowParamRow(GridModel& grid, int row, int station, int def, bool fullRefresh = false);

// Writes the row's Present Setting text; the row keeps the height its wrapped texts need.
void ShowPresentText(GridModel& grid, int row, const QString& text);

// The setting ranges of the parameter, e.g. "0 to 400,9999"; "" when it is not defined.
[[nodiscard]] QString RangeText(int paramNo);

// Stores an entered updated value (its leading number, at most 6 characters typed;
// "" clears it) in the current station's values, shows it cut to three decimals in
// the row whose column 1 holds the number, red when no range takes it. False, nothing
// changed, for an empty grid, an undefined parameter or an unconfigured station.
bool ValidateUpdatedValue(GridModel& grid, int paramNo, const QString& text);

// A value copied in as the updated value of the parameter whose first definition record
// is `def`: checked against the ranges a typed value is checked against, remembered in
// ParamValid and shown in row `row`'s updated cell in red when no range takes it (black
// otherwise). No value (-1) is always taken. True when the value is taken.
bool MarkCopiedValue(GridModel& grid, int row, int def, float value);

// The setting panel's set-value box changed: its text is taken as the updated value
// of the parameter whose number the panel shows, in the row whose column 1 holds it.
// A value typed while the panel names no parameter of the model is refused aloud
// (message 112) and emptied from the box. False when nothing was stored.
bool TakePanelEntry(ListWindow& window);

// Rebuilds the all list's rows: one row per parameter of the definitions, shown
// with the values of the station at position `station`.
void FillAllRows(ListWindow& window, int station, bool fullRefresh);
// A grid with rows and no active row (one the user has not been in) gets its first
// row's Updated Val cell as the active cell, where a grid starts.
void StartOnFirstRow(GridModel& grid);
// The setting panel shows the active row, or is emptied when no row is active.
void MirrorActiveRow(ListWindow& window);

// The setting panel shows the row's number, updated value and range; a row that is no
// data row (the headings, row 0) shows an empty panel.
void ShowRowInEditBar(ListWindow& window, GridModel& grid, int row);
// After a write of `row` of `grid`: when the setting panel shows that row and its value
// is typed (not set in a dialog), the set-value box shows the value as it was sent,
// which the row's present cell holds.
void ShowSentValue(ListWindow& window, const GridModel& grid, int row);
// Selects the row and makes its updated cell the active cell.
void SelectUpdatedCell(GridModel& grid, int row);
// Enter in the set-value box: the next row, if any, becomes the selected row.
void NextRowOnEnter(int key, ListWindow& window);
// Enter in the parameter-number box: the row of that number scrolls to the top and
// is selected; an unknown number puts the active row's number back in the box.
void JumpToParam(int key, ListWindow& window);
// Empties the texts of the list rows; the row count stays.
void ClearListGrid(ListWindow& window);

// The parameter number in column 1 of a row; -1 when the cell holds none.
[[nodiscard]] int RowParamNo(const GridModel& grid, int row);
