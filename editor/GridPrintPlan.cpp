/*
 * Works out what a grid print covers from the print settings and a snapshot of the grid, and
 * builds its header and footer codes. The span starts as the whole grid, and the chosen range then
 * narrows its rows, its columns or its pages. It touches no printer and no grid.
 */
#include "editor/GridPrintPlan.h"

#include "editor/EditorTexts.h"
#include "grid/HeaderCodes.h"

#include <algorithm>

QString GridPrintHeader(const QString& caption)
{
    return QStringLiteral("/l") + EditorText(202) + HeaderLiteral(caption) + QStringLiteral("/n");
}

QString GridPrintFooter()
{
    return QStringLiteral("/c /p");
}

GridPrintSpan GridPrintSpanOf(const PrintSettings& settings, const GridPrintView& view)
{
    GridPrintSpan span{.FirstRow = 1, .LastRow = view.MaxRows, .FirstCol = 1, .LastCol = view.MaxCols};
    // The inner max keeps the upper bound at 1 or more, because std::clamp needs ordered bounds
    // even for an empty grid.
    const auto row = [&view](int r) { return std::clamp(r, 1, std::max(view.MaxRows, 1)); };
    const auto col = [&view](int c) { return std::clamp(c, 1, std::max(view.MaxCols, 1)); };
    switch (static_cast<PrintRange>(settings.RangeType)) {
    case PrintRange::Selection: {
        const CellBlock& block = view.Selection;
        span.FirstRow = row(std::min(block.Row1, block.Row2));
        // The corners may come in either order. Capping at MaxRows leaves an empty grid with rows
        // 1 to 0, which is an empty span.
        span.LastRow = std::min(row(std::max(block.Row1, block.Row2)), view.MaxRows);
        span.FirstCol = col(std::min(block.Col1, block.Col2));
        span.LastCol = std::min(col(std::max(block.Col1, block.Col2)), view.MaxCols);
        break;
    }
    case PrintRange::Displayed:
        span.FirstRow = row(view.TopRow);
        // TopRow 5 with 10 visible rows ends at row 14, or at 12 in a grid of 12 rows.
        span.LastRow = std::min(view.TopRow + std::max(view.VisibleRows, 1) - 1, view.MaxRows);
        break;
    case PrintRange::Pages:
        span.ByPages = true;
        span.PageFrom = settings.PageFrom;
        span.PageTo = settings.PageTo;
        break;
    case PrintRange::All:
        break;
    }
    return span;
}
