// Widths the grid's texts need: the widest text of a column in twips, in the grid's
// font, with the cell margins.
#pragma once

class GridModel;

// The width that shows every text of the column, its header included, whole.
[[nodiscard]] double MaxTextColWidth(const GridModel& model, int col);
