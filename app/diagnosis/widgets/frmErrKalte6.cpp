/*
 * Copies the rows of CurrentSheetRows into a locked four-column grid and shows it as a static
 * sheet. The table is walked three times: to fill in texts, to fit row heights and to join cells
 * in the view. Nothing is read from the drive.
 */
#include "app/diagnosis/widgets/frmErrKalte6.h"

#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"
#include "app/diagnosis/SymptomTable.h"
#include "grid/GridColor.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"

#include <QVBoxLayout>

namespace {

constexpr int kLoadRows = 50;
// Column widths in the grid's units of about 120 twips.
constexpr std::array<double, 4> kWidths = {1, 2, 8, 60};
constexpr double kWidthUnit = 120;
constexpr std::uint32_t kHeadingFore = 0xFFFFFF;
constexpr std::uint32_t kHeadingBack = 0x400000;

}  // namespace

frmErrKalte6::frmErrKalte6(const ChartContext& context, QWidget* parent)
    : ChartFrame(context.Title, true, parent), grid_(std::make_unique<GridModel>())
{
    setObjectName(QStringLiteral("frmErrKalte6"));
    grid_->SetMaxCols(4);
    // Room for loading; the count is cut to kCurrentSheetRows once the texts are in.
    grid_->SetMaxRows(kLoadRows);
    GridLook look = grid_->Look();
    look.RowHeaders = false;
    look.HorizontalLines = false;
    look.VerticalLines = false;
    grid_->SetLook(look);
    // Widths run from 1 × 120 = 120 twips to 60 × 120 = 7200. Only column 4, which holds the
    // explanations, wraps.
    for (int c = 1; c <= 4; ++c) {
        CellFormat format;
        format.Type = CellType::Static;
        format.Locked = true;
        format.Wrap = c == 4;
        grid_->SetColumnFormat(c, format);
        grid_->SetColumnWidth(c, kWidths[static_cast<std::size_t>(c - 1)] * kWidthUnit);
    }
    for (const HintRow& row : CurrentSheetRows()) {
        if (row.Cause != 0) {
            grid_->SetText(2, row.Row, LoadText(row.Cause));
        }
        if (!row.Marker.isEmpty()) {
            grid_->SetText(3, row.Row, row.Marker);
        }
        // Marker and heading share column 3, so a heading replaces a marker of the same row.
        if (row.Heading != 0) {
            grid_->SetText(3, row.Row, LoadText(row.Heading));
            if (row.Heading == kMeasuresText) {
                grid_->SetForeColor(3, row.Row, GridColor(kHeadingFore));
                grid_->SetBackColor({3, row.Row, 3, row.Row}, GridColor(kHeadingBack));
            }
        }
        if (row.Explanation != 0) {
            grid_->SetText(4, row.Row, LoadText(row.Explanation));
        }
    }
    grid_->SetMaxRows(kCurrentSheetRows);
    for (const HintRow& row : CurrentSheetRows()) {
        // Heights are measured after the texts and column widths are set, since wrapping depends
        // on both.
        if (row.Fit) {
            grid_->SetRowHeight(row.Row, grid_->MaxTextRowHeight(row.Row));
        }
    }
    auto* view = new GridView(*grid_, this);
    // Headings run on over the empty cells to their right, as the sheet shows them.
    for (const HintRow& row : CurrentSheetRows()) {
        // The view counts from 0 and the grid from 1, so view column 1 is grid column 2. A cause
        // covers grid columns 2 to 4, hiding anything in 3 and 4; a heading covers 3 and 4. The
        // measures heading stays in its own coloured cell.
        if (row.Cause != 0) {
            view->setSpan(row.Row - 1, 1, 1, 3);
        } else if (row.Heading != 0 && row.Heading != kMeasuresText) {
            view->setSpan(row.Row - 1, 2, 1, 2);
        }
    }
    view->setMinimumSize(760, 420);
    Body().addWidget(view, 1);
    CenterForm(*this);
}

// Defined here, where GridModel is complete, because the header only declares it and unique_ptr
// needs the full type to delete it.
frmErrKalte6::~frmErrKalte6() = default;
