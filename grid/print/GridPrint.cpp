/*
 * Prints a grid in two stages: it measures the chosen columns and rows with the printer's own font
 * metrics, then paints page by page. The plan made by measuring keeps model numbers and sizes in
 * step, so the index ranges from the page layout serve for both. Sizes stay in twips until the
 * painting class converts them to device units. The job has to begin before its painter is used,
 * and its finish decides whether the print counts as done.
 */
#include "grid/print/GridPrint.h"

#include "grid/GridModel.h"
#include "grid/GridPageLayout.h"
#include "grid/HeaderCodes.h"
#include "grid/print/PrintDevice.h"
#include "grid/print/PrintFont.h"
#include "grid/print/PrintJob.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

constexpr double kDefaultColumnTwips = 1500.0;  // the view's default column of 100 pixels
constexpr double kCellMarginTwips = 30.0;

// A ticked check box prints as this mark, an unticked one without it; a label follows.
// Both the Latin and the Japanese fonts the programs print with hold it.
constexpr QChar kTickMark(0x2713);

// Columns and rows count from 1 here, the model's indexes from 0. Measuring and painting both take
// their text from this function, so the column widths allow for the tick mark.
QString CellText(const GridModel& model, int col, int row)
{
    const QModelIndex index = model.index(row - 1, col - 1);
    const QString shown = model.data(index, Qt::DisplayRole).toString();
    // A cell without a check state yields 0, which is unchecked, and prints its text alone.
    if (model.data(index, Qt::CheckStateRole).toInt() != Qt::Checked) {
        return shown;
    }
    return shown.isEmpty() ? QString(kTickMark) : kTickMark + QLatin1Char(' ') + shown;
}

// What one print measures once: the printed columns and rows and their sizes.
struct Plan {
    std::vector<int> Cols;  // model columns; 0 the row headers
    std::vector<int> Rows;  // model rows
    // ColumnWidths and RowHeights run in step with Cols and Rows, so an entry added to one list
    // needs its partner in the other.
    GridPageInput Input;
};

// Rows are gathered before columns, because each column is measured over the rows that will print.
Plan MakePlan(const GridModel& model, const GridPrintSettings& settings, const QFontMetricsF& metrics,
              const PrintDevice& device)
{
    Plan plan;
    const double line = device.ToTwips(metrics.lineSpacing());
    const auto widthOf = [&settings](int col, double fallback) {
        const auto it = settings.Widths.find(col);
        return it != settings.Widths.end() ? it->second : fallback;
    };
    const int dataEnd = settings.UseDataMax ? model.DataRowCount() : model.MaxRows();
    // A last row of 0 or less means up to the end, and a larger one is cut to it: 50 with 20 rows
    // gives 20.
    const int lastRow = settings.LastRow > 0 ? std::min(settings.LastRow, dataEnd) : dataEnd;
    const int lastCol = settings.LastCol > 0 ? std::min(settings.LastCol, model.MaxCols()) : model.MaxCols();
    plan.Input.RowHeaders = model.Look().RowHeaders;
    if (plan.Input.RowHeaders) {
        plan.Cols.push_back(0);
        // The last row's number sets the width, with at least one digit for an empty grid; the
        // margins add 4 * 30 = 120 twips.
        const double numbers = device.ToTwips(metrics.horizontalAdvance(QString::number(std::max(lastRow, 1))));
        plan.Input.ColumnWidths.push_back(widthOf(0, numbers + 4 * kCellMarginTwips));
    }
    for (int row = std::max(settings.FirstRow, 1); row <= lastRow; ++row) {
        // Hidden rows leave no gap in the plan: with row 3 of 4 hidden, Rows holds 1, 2 and 4, so
        // index 2 means row 4.
        if (model.RowHidden(row)) {
            continue;
        }
        plan.Rows.push_back(row);
        // A height of 0 or less counts as none set, and the row gets one text line with a margin
        // above and below.
        const double own = model.RowHeight(row);
        plan.Input.RowHeights.push_back(own > 0 ? own : line + 2 * kCellMarginTwips);
    }
    for (int col = std::max(settings.FirstCol, 1); col <= lastCol; ++col) {
        if (model.ColumnHidden(col)) {
            continue;
        }
        plan.Cols.push_back(col);
        double widest = metrics.horizontalAdvance(model.Text(col, 0));
        for (const int row : plan.Rows) {
            widest = std::max(widest, metrics.horizontalAdvance(CellText(model, col, row)));
        }
        const double own = model.ColumnWidth(col);
        const double needed = device.ToTwips(widest + 1) + 2 * kCellMarginTwips;
        // A set width is only a minimum here: a column of 1500 twips whose longest text needs 1800
        // becomes 1800. The row-header column is not widened this way.
        plan.Input.ColumnWidths.push_back(std::max(widthOf(col, own > 0 ? own : kDefaultColumnTwips), needed));
    }
    plan.Input.HeaderRowHeight = line + 2 * kCellMarginTwips;
    return plan;
}

// Takes positions in twips and converts them for the painter. It holds references only, so the
// painter, device, model and settings must outlive it.
class PagePainter {
public:
    PagePainter(QPainter& painter, const PrintDevice& device, const GridModel& model, const GridPrintSettings& settings)
        : painter_(painter), device_(device), model_(model), settings_(settings)
    {
    }

    // Header or footer lines from the top `y` down, each one line high.
    void HeaderLines(const std::vector<HeaderLine>& lines, int page, double y, double line) const
    {
        const double left = settings_.MarginLeft;
        const double right = device_.Area().width() - settings_.MarginRight;
        for (const HeaderLine& raw : lines) {
            const HeaderLine text = PageLine(raw, page);
            // The three parts share one box across the full width, so the centred text stays
            // midway between the margins whatever stands beside it.
            const QRectF box = Box(left, y, right - left, line);
            painter_.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text.Left);
            painter_.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, text.Centre);
            painter_.drawText(box, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, text.Right);
            y += line;
        }
    }

    void Cell(double x, double y, double w, double h, int col, int row) const
    {
        const QRectF box = Box(x, y, w, h);
        // Row 0 is the column headings and column 0 the row numbers; the corner, being both, takes
        // the model's text because the row is tested first.
        const bool header = row == 0 || col == 0;
        QColor fore = Qt::black;
        if (header && settings_.Shadows) {
            painter_.fillRect(box, model_.Look().HeaderBack);
            fore = model_.Look().HeaderFore;
        }
        QString text;
        Qt::Alignment align = Qt::AlignHCenter | Qt::AlignVCenter;
        if (row == 0) {
            text = model_.Text(col, 0);
        } else if (col == 0) {
            text = QString::number(row);
        } else {
            const QModelIndex index = model_.index(row - 1, col - 1);
            text = CellText(model_, col, row);
            align = Qt::Alignment(model_.data(index, Qt::TextAlignmentRole).toInt());
            const CellFormat format = model_.Format(col, row);
            // Backgrounds are filled before the border and the text, which they would otherwise
            // cover.
            if (settings_.Colour && format.Back) {
                painter_.fillRect(box, *format.Back);
            }
            // Dimming wins over the cell's own colour and applies even when colours are switched
            // off.
            if (format.Dim) {
                fore = model_.Look().DimFore;
            } else if (settings_.Colour && format.Fore) {
                fore = *format.Fore;
            }
        }
        // A pen of width 0 is one device pixel wide at any scale, so the grid lines do not thin
        // out when the page is shrunk.
        painter_.setPen(QPen(Qt::black, 0));
        painter_.drawRect(box);
        painter_.setPen(fore);
        const double margin = device_.ToDevice(kCellMarginTwips);
        painter_.drawText(box.adjusted(margin, 0, -margin, 0), int(align | Qt::TextSingleLine), text);
        painter_.setPen(QPen(Qt::black, 0));
    }

private:
    [[nodiscard]] QRectF Box(double x, double y, double w, double h) const
    {
        return {device_.ToDevice(x), device_.ToDevice(y), device_.ToDevice(w), device_.ToDevice(h)};
    }

    QPainter& painter_;
    const PrintDevice& device_;
    const GridModel& model_;
    const GridPrintSettings& settings_;
};

}  // namespace

PrintOutcome PrintGrid(QPrinter& printer, const GridModel& model, const GridPrintSettings& settings,
                       const PrintAbortQuery& abort)
{
    PrintJob job(printer);
    if (!job.Begin()) {
        return PrintOutcome::Failed;
    }
    QPainter& painter = job.Painter();
    const PrintDevice device(printer);
    const QFont font = PrintFont(model.Font());
    painter.setFont(font);
    // Measured for the printer, not the screen, so the widths are in the units the device converts
    // to twips.
    const QFontMetricsF metrics(font, &printer);
    const double line = device.ToTwips(metrics.lineSpacing());
    const std::vector<HeaderLine> header = ParseHeaderCodes(settings.Header);
    const std::vector<HeaderLine> footer = ParseHeaderCodes(settings.Footer);
    // One extra line separates the header from the grid: two lines of 240 twips reserve 720. The
    // footer does the same.
    const double headerHeight = header.empty() ? 0.0 : (static_cast<double>(header.size()) + 1) * line;
    const double footerHeight = footer.empty() ? 0.0 : (static_cast<double>(footer.size()) + 1) * line;

    Plan plan = MakePlan(model, settings, metrics, device);
    const double width = device.Area().width() - settings.MarginLeft - settings.MarginRight;
    double total = 0;
    for (const double w : plan.Input.ColumnWidths) {
        total += w;
    }
    // Only ever shrinks: columns of 12000 twips on a width of 9000 give 0.75, while narrower grids
    // keep their size.
    const double scale = settings.FitWidth && total > width ? width / total : 1.0;
    // Scaled, the columns take the whole width (a twip more, against rounding in the sums).
    plan.Input.Width = scale < 1.0 ? total + 1.0 : width;
    // The layout counts in unscaled twips, so the room grows as the painting shrinks: 12000 twips
    // at 0.75 hold 16000 twips of rows.
    plan.Input.Height =
        (device.Area().height() - settings.MarginTop - settings.MarginBottom - headerHeight - footerHeight) / scale;
    const std::vector<GridPage> pages = LayoutGridPages(plan.Input);
    const PagePainter cells(painter, device, model, settings);

    bool first = true;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const int number = static_cast<int>(p) + 1;
        // Skipped pages keep their numbers, so a print from page 3 starts with the number 3.
        // Skipping before newPage() avoids blank sheets.
        if (settings.ByPages && (number < settings.PageFrom || number > settings.PageTo)) {
            continue;
        }
        // Waiting events are handled first, so that user input can take effect before the abort
        // query is asked.
        QCoreApplication::processEvents();
        if (abort && abort()) {
            // A cancelled print finishes its job too, and a failure to finish outranks the
            // cancelling.
            return job.Finish() ? PrintOutcome::Cancelled : PrintOutcome::Failed;
        }
        // The started job already has its first page. The flag is needed instead of the index
        // because earlier pages may have been skipped.
        if (!first && !printer.newPage()) {
            return PrintOutcome::Failed;
        }
        first = false;
        const GridPage& page = pages[p];
        cells.HeaderLines(header, number, settings.MarginTop, line);
        // The footer's extra line lies above it: one line of 240 twips reserves 480 and starts 240
        // above the bottom margin, ending exactly on it.
        const double footerTop = device.Area().height() - settings.MarginBottom - footerHeight + line;
        cells.HeaderLines(footer, number, footerTop, line);

        std::vector<int> cols;
        if (plan.Input.RowHeaders) {
            // Index 0 is the row-header column, repeated on every page; the page ranges start at 1
            // then, so it is not drawn twice.
            cols.push_back(0);
        }
        for (int c = page.FirstCol; c <= page.LastCol; ++c) {
            cols.push_back(c);
        }
        painter.save();
        // Moving before scaling keeps the margins and the header height at full size; only the
        // cells shrink.
        painter.translate(device.ToDevice(settings.MarginLeft), device.ToDevice(settings.MarginTop + headerHeight));
        painter.scale(scale, scale);
        double y = 0;
        // Starts one step early for the column headings. That step never indexes the rows, so -1
        // is fine on the first page, and a page without rows prints its headings alone.
        for (int r = page.FirstRow - 1; r <= page.LastRow; ++r) {
            const bool headerRow = r < page.FirstRow;
            const double h =
                headerRow ? plan.Input.HeaderRowHeight : plan.Input.RowHeights[static_cast<std::size_t>(r)];
            const int row = headerRow ? 0 : plan.Rows[static_cast<std::size_t>(r)];
            double x = 0;
            for (const int c : cols) {
                const double w = plan.Input.ColumnWidths[static_cast<std::size_t>(c)];
                cells.Cell(x, y, w, h, plan.Cols[static_cast<std::size_t>(c)], row);
                x += w;
            }
            y += h;
        }
        // Undoes the shift and scale, which would otherwise carry over to the next page's header
        // lines.
        painter.restore();
    }
    // Finishing can still fail after every page has been painted, so its result decides.
    return job.Finish() ? PrintOutcome::Printed : PrintOutcome::Failed;
}
