/*
 * Keeps a grid's cells and looks in memory and serves them to Qt views. Cells count from 1 here
 * while Qt's indexes start at 0, so data, flags and setData add 1 on the way in and the change
 * signals subtract it on the way out. Header texts live apart from the cells, and the vectors kept
 * per row or column are resized together with them. The program writes through setters such as
 * SetText; a user's entry comes through setData, which checks it and emits Changed.
 * SetRedraw(false) opens a model reset that lasts until SetRedraw(true), and CellChanged and
 * BlockChanged stay silent in between.
 */
#include "grid/GridModel.h"

#include "grid/GridClip.h"
#include "platform/Units.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

Qt::Alignment AlignmentOf(const CellFormat& format)
{
    Qt::Alignment align;
    switch (format.Horizontal) {
    case HAlign::Left:
        align = Qt::AlignLeft;
        break;
    case HAlign::Right:
        align = Qt::AlignRight;
        break;
    case HAlign::Centre:
        align = Qt::AlignHCenter;
        break;
    }
    switch (format.Vertical) {
    case VAlign::Top:
        return align | Qt::AlignTop;
    case VAlign::Centre:
        return align | Qt::AlignVCenter;
    case VAlign::Bottom:
        return align | Qt::AlignBottom;
    }
    return align;
}

// Tells which cells take typed or picked text; flags and setData both ask it, so what a view
// offers and what the model accepts agree. Check boxes are handled apart, through their check
// state.
bool Editable(const CellFormat& format)
{
    return !format.Locked &&
           (format.Type == CellType::Edit || format.Type == CellType::Integer || format.Type == CellType::List);
}

}  // namespace

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent)
{
}

// Resizes the cells, heights and hidden flags as one step, so that they keep one entry per row.
// Negative counts become 0.
void GridModel::SetMaxRows(int rows)
{
    rows = std::max(rows, 0);
    const int old = MaxRows();
    if (rows == old) {
        return;
    }
    // Qt wants the begin call before the data changes and the end call after it, with first and
    // last counted from 0. Going from 3 rows to 5 inserts 3 to 4; going back removes 3 to 4. With
    // redraw off a reset is already open, so no row change is announced.
    if (redraw_) {
        rows > old ? beginInsertRows(QModelIndex(), old, rows - 1) : beginRemoveRows(QModelIndex(), rows, old - 1);
    }
    rows_.resize(static_cast<std::size_t>(rows));
    // Runs for added rows only; when the grid shrinks, old is already past rows.
    for (int r = old; r < rows; ++r) {
        auto& cells = rows_[static_cast<std::size_t>(r)];
        cells.resize(columns_.size());
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            cells[c].Format = columns_[c];
        }
    }
    heights_.resize(static_cast<std::size_t>(rows), 0.0);
    rowHidden_.resize(static_cast<std::size_t>(rows), false);
    if (redraw_) {
        rows > old ? endInsertRows() : endRemoveRows();
    }
    // The positions are pulled back after the end call, so their signals reach views that already
    // know the new size. Cutting 10 rows to 3 turns a selection of 2 to 6 into 2 to 3, and one of
    // 5 to 6 into 3 to 3.
    if (activeRow_ > rows) {
        SetActiveCell(activeCol_, rows);
    }
    if (selLast_ > rows) {
        SelectRows(std::min(selFirst_, rows), rows);
    }
    if (topRow_ > std::max(rows, 1)) {
        SetTopRow(std::max(rows, 1));
    }
}

void GridModel::SetMaxCols(int cols)
{
    cols = std::max(cols, 0);
    const int old = MaxCols();
    if (cols == old) {
        return;
    }
    if (redraw_) {
        cols > old ? beginInsertColumns(QModelIndex(), old, cols - 1)
                   : beginRemoveColumns(QModelIndex(), cols, old - 1);
    }
    columns_.resize(static_cast<std::size_t>(cols));
    header_.resize(static_cast<std::size_t>(cols));
    widths_.resize(static_cast<std::size_t>(cols), 0.0);
    hidden_.resize(static_cast<std::size_t>(cols), false);
    // Cells added to existing rows get the default format, which is also what the new entries in
    // columns_ hold.
    for (auto& cells : rows_) {
        cells.resize(static_cast<std::size_t>(cols));
    }
    if (redraw_) {
        cols > old ? endInsertColumns() : endRemoveColumns();
    }
    if (activeCol_ > cols) {
        SetActiveCell(cols, activeRow_);
    }
}

int GridModel::DataRowCount() const
{
    // Searches upwards from the bottom and stops at the first row with text, so empty rows between
    // filled ones are counted. An unticked check box holding "0" counts as text.
    for (int r = MaxRows(); r >= 1; --r) {
        const auto& cells = rows_[static_cast<std::size_t>(r - 1)];
        if (std::any_of(cells.begin(), cells.end(), [](const GridCell& c) { return !c.Text.isEmpty(); })) {
            return r;
        }
    }
    return 0;
}

bool GridModel::Inside(int col, int row) const
{
    // Row 0 passes, being the header, but column 0 does not. Callers that mean the heading at (0,
    // 0) must handle it before asking.
    return col >= 1 && col <= MaxCols() && row >= 0 && row <= MaxRows();
}

GridCell* GridModel::CellAt(int col, int row)
{
    // The header has no GridCell, so row 0 gives null like a place outside the grid. The pointer
    // is into rows_ and does not outlive a resize.
    if (!Inside(col, row) || row == 0) {
        return nullptr;
    }
    return &rows_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
}

const GridCell* GridModel::CellAt(int col, int row) const
{
    // The cast lets both forms share one lookup, which itself changes nothing.
    return const_cast<GridModel*>(this)->CellAt(col, row);
}

QString GridModel::Text(int col, int row) const
{
    QString text;
    (void)GetText(col, row, text);
    return text;
}

bool GridModel::GetText(int col, int row, QString& text) const
{
    if (col == 0 && row == 0) {
        text = rowNumberHeading_;
        return true;
    }
    if (!Inside(col, row)) {
        return false;
    }
    text = row == 0 ? header_[static_cast<std::size_t>(col - 1)] : CellAt(col, row)->Text;
    return true;
}

// The program's way to write: locks, EditLength and the entry check are not applied, and Changed
// is not emitted. Writing the same text again sends no signal.
void GridModel::SetText(int col, int row, const QString& text)
{
    if (col == 0 && row == 0) {
        if (rowNumberHeading_ != text) {
            rowNumberHeading_ = text;
            emit RowNumberHeadingChanged();
        }
        return;
    }
    if (!Inside(col, row)) {
        return;
    }
    QString& target = row == 0 ? header_[static_cast<std::size_t>(col - 1)] : CellAt(col, row)->Text;
    if (target == text) {
        return;
    }
    target = text;
    CellChanged(col, row);
}

void GridModel::SetClip(int col, int row, const QString& clip)
{
    const std::vector<QStringList> lines = SplitClip(clip);
    for (std::size_t r = 0; r < lines.size(); ++r) {
        for (qsizetype c = 0; c < lines[r].size(); ++c) {
            // Putting "a\tb\r\nc" at (2, 3) writes a to (2, 3), b to (3, 3) and c to (2, 4); the
            // cell at (3, 4) keeps its text because the second line is shorter.
            SetText(col + static_cast<int>(c), row + static_cast<int>(r), lines[r][c]);
        }
    }
}

QString GridModel::Clip(const CellBlock& block) const
{
    std::vector<QStringList> lines;
    for (int r = block.Row1; r <= block.Row2; ++r) {
        QStringList cells;
        for (int c = block.Col1; c <= block.Col2; ++c) {
            // Text gives "" outside the grid, so the result keeps the block's full shape. A block
            // starting at row 0 brings the header texts along.
            cells.push_back(Text(c, r));
        }
        lines.push_back(cells);
    }
    return JoinClip(lines);
}

void GridModel::ClearBlock(const CellBlock& block)
{
    // The block is cut to the data cells, which keeps CellAt from returning null and leaves the
    // header alone. One signal for the whole block follows, instead of one per cell.
    for (int r = std::max(block.Row1, 1); r <= std::min(block.Row2, MaxRows()); ++r) {
        for (int c = std::max(block.Col1, 1); c <= std::min(block.Col2, MaxCols()); ++c) {
            CellAt(c, r)->Text.clear();
        }
    }
    BlockChanged(block);
}

CellFormat GridModel::Format(int col, int row) const
{
    const GridCell* cell = CellAt(col, row);
    return cell ? cell->Format : CellFormat{};
}

void GridModel::SetFormat(int col, int row, const CellFormat& format)
{
    GridCell* cell = CellAt(col, row);
    if (cell == nullptr || cell->Format == format) {
        return;
    }
    cell->Format = format;
    CellChanged(col, row);
}

// Overwrites formats set on single cells of the column, and stores the format in columns_, where
// SetMaxRows finds it for new rows.
void GridModel::SetColumnFormat(int col, const CellFormat& format)
{
    if (col < 1 || col > MaxCols()) {
        return;
    }
    columns_[static_cast<std::size_t>(col - 1)] = format;
    for (auto& cells : rows_) {
        cells[static_cast<std::size_t>(col - 1)].Format = format;
    }
    BlockChanged({col, 1, col, MaxRows()});
}

CellFormat GridModel::ColumnFormat(int col) const
{
    return col >= 1 && col <= MaxCols() ? columns_[static_cast<std::size_t>(col - 1)] : CellFormat{};
}

void GridModel::SetBackColor(const CellBlock& block, const QColor& color)
{
    for (int r = std::max(block.Row1, 1); r <= std::min(block.Row2, MaxRows()); ++r) {
        for (int c = std::max(block.Col1, 1); c <= std::min(block.Col2, MaxCols()); ++c) {
            CellAt(c, r)->Format.Back = color;
        }
    }
    BlockChanged(block);
}

void GridModel::SetForeColor(int col, int row, const QColor& color)
{
    // Outside the grid this changes a default format that SetFormat then ignores, so no range
    // check is needed here.
    CellFormat format = Format(col, row);
    format.Fore = color;
    SetFormat(col, row, format);
}

void GridModel::SetLocked(int col, int row, bool locked)
{
    CellFormat format = Format(col, row);
    format.Locked = locked;
    SetFormat(col, row, format);
}

void GridModel::SetLook(const GridLook& look)
{
    if (look == look_) {
        return;
    }
    look_ = look;
    // With redraw off the new look is stored without LookChanged; views learn of it through the
    // reset and Redrawn.
    if (redraw_) {
        emit LookChanged();
    }
}

void GridModel::SetColumnWidth(int col, double twips)
{
    if (col < 1 || col > MaxCols()) {
        return;
    }
    widths_[static_cast<std::size_t>(col - 1)] = twips;
    if (redraw_) {
        emit ColumnWidthChanged(col);
    }
}

void GridModel::SetColumnHidden(int col, bool hidden)
{
    if (col < 1 || col > MaxCols() || hidden_[static_cast<std::size_t>(col - 1)] == hidden) {
        return;
    }
    hidden_[static_cast<std::size_t>(col - 1)] = hidden;
    // Sent even while redraw is off, unlike the width and height signals; the hidden rows and
    // frozen columns behave the same way.
    emit ColumnHiddenChanged(col);
}

bool GridModel::ColumnHidden(int col) const
{
    return col >= 1 && col <= MaxCols() && hidden_[static_cast<std::size_t>(col - 1)];
}

void GridModel::SetRowHidden(int row, bool hidden)
{
    if (row < 1 || row > MaxRows() || rowHidden_[static_cast<std::size_t>(row - 1)] == hidden) {
        return;
    }
    rowHidden_[static_cast<std::size_t>(row - 1)] = hidden;
    emit RowHiddenChanged(row);
}

bool GridModel::RowHidden(int row) const
{
    return row >= 1 && row <= MaxRows() && rowHidden_[static_cast<std::size_t>(row - 1)];
}

void GridModel::SetFrozenCols(int count)
{
    // The upper bound is the present column count, so the columns must exist before they can be
    // frozen.
    count = std::clamp(count, 0, MaxCols());
    if (count != frozenCols_) {
        frozenCols_ = count;
        emit FrozenColsChanged(count);
    }
}

double GridModel::ColumnWidth(int col) const
{
    return col >= 1 && col <= MaxCols() ? widths_[static_cast<std::size_t>(col - 1)] : 0.0;
}

void GridModel::SetRowHeight(int row, double twips)
{
    if (row < 1 || row > MaxRows()) {
        return;
    }
    heights_[static_cast<std::size_t>(row - 1)] = twips;
    if (redraw_) {
        emit RowHeightChanged(row);
    }
}

double GridModel::RowHeight(int row) const
{
    return row >= 1 && row <= MaxRows() ? heights_[static_cast<std::size_t>(row - 1)] : 0.0;
}

// Starts from one line of the font and lets wrapped cells raise it. Unwrapped and empty cells are
// passed over, and a row outside the grid gets the height of one line.
double GridModel::MaxTextRowHeight(int row) const
{
    const QFontMetricsF metrics(font_);
    double pixels = metrics.lineSpacing();
    for (int c = 1; c <= MaxCols(); ++c) {
        const GridCell* cell = CellAt(c, row);
        if (cell == nullptr || !cell->Format.Wrap || cell->Text.isEmpty()) {
            continue;
        }
        // A column of 1500 twips at 96 dpi is 100 pixels wide, which leaves 96 for the text. A
        // width of 0 (the view's default) gives -4, and the column is skipped because there is no
        // known width to wrap at.
        const double width = TwipsToPixels(ColumnWidth(c), dpi_) - 2 * kCellMarginPixels;
        if (width <= 0) {
            continue;
        }
        // The practically unlimited height lets the text wrap downwards freely, so the height of
        // the result is what it needs.
        const QRectF bounds(0, 0, width, std::numeric_limits<int>::max());
        pixels = std::max(pixels, metrics.boundingRect(bounds, Qt::TextWordWrap, cell->Text).height());
    }
    return PixelsToTwips(pixels + 2 * kCellMarginPixels, dpi_);
}

double GridModel::OneLineRowHeight(const QString& text) const
{
    const QFontMetricsF metrics(font_);
    const double line = metrics.boundingRect(QRectF(), Qt::TextSingleLine, text).height();
    // The larger of the two heights is taken: lineSpacing keeps an empty text at a full line,
    // while the measured height covers taller glyphs.
    return PixelsToTwips(std::max(metrics.lineSpacing(), line) + 2 * kCellMarginPixels, dpi_);
}

double GridModel::HeadingWidth(int col) const
{
    if (col < 0 || col > MaxCols()) {
        return 0;
    }
    const QString& heading = col == 0 ? rowNumberHeading_ : header_[static_cast<std::size_t>(col - 1)];
    if (heading.isEmpty()) {
        return 0;
    }
    // Measured in bold, the wider state, so that the column need not grow when its heading turns
    // bold.
    const QFontMetricsF metrics(HeadingFont());
    double widest = 0;
    for (const QString& line : heading.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    // A widest line of 40.3 pixels is rounded up to 41 and becomes 57 with the margins, which is
    // 855 twips at 96 dpi. Rounding up keeps the last pixel column from being cut off.
    return PixelsToTwips(std::ceil(widest) + kHeadingMarginPixels, dpi_);
}

QFont GridModel::HeadingFont() const
{
    QFont bold = font_;
    bold.setBold(true);
    return bold;
}

void GridModel::SetFont(const QFont& font)
{
    font_ = font;
    if (redraw_) {
        emit LookChanged();
    }
}

void GridModel::SetDpi(double dpi)
{
    // Zero or negative resolutions fall back to 96, as the conversions between twips and pixels
    // depend on this value.
    dpi_ = dpi > 0 ? dpi : 96.0;
}

void GridModel::SetActiveCell(int col, int row)
{
    // The lower bound drops to 0 when there are no columns or rows, since std::clamp needs its low
    // bound not above its high one. A grid with columns but no rows thus has an active row of 0.
    col = std::clamp(col, MaxCols() > 0 ? 1 : 0, MaxCols());
    row = std::clamp(row, MaxRows() > 0 ? 1 : 0, MaxRows());
    if (col == activeCol_ && row == activeRow_) {
        return;
    }
    activeCol_ = col;
    activeRow_ = row;
    if (redraw_) {
        emit ActiveCellChanged(col, row);
    }
}

// Takes the two ends in either order: (5, 2) in a grid of 4 rows selects 2 to 4. A range that
// reaches row 0 or below clears the selection, and an unchanged one sends no signal.
void GridModel::SelectRows(int first, int last)
{
    if (first > last) {
        std::swap(first, last);
    }
    first = std::max(first, 0);
    last = std::min(last, MaxRows());
    if (first < 1 || last < 1) {
        first = last = 0;
    }
    if (first == selFirst_ && last == selLast_) {
        return;
    }
    selFirst_ = first;
    selLast_ = last;
    if (redraw_) {
        emit SelectionChanged(first, last);
    }
}

void GridModel::SetTopRow(int row)
{
    // Stays at 1 even in an empty grid, unlike the active row, which goes to 0.
    row = std::clamp(row, 1, std::max(MaxRows(), 1));
    if (row == topRow_) {
        return;
    }
    topRow_ = row;
    if (redraw_) {
        emit TopRowChanged(row);
    }
}

// Calls do not nest: a second SetRedraw(false) does nothing, and a single SetRedraw(true) ends the
// pause. Each switch off must be followed by a switch on, or the reset stays open and views are
// not brought up to date.
void GridModel::SetRedraw(bool on)
{
    if (on == redraw_) {
        return;
    }
    if (!on) {
        beginResetModel();
        redraw_ = false;
        return;
    }
    // Set before the reset ends, so that code reacting to it finds redraw on and its own changes
    // are announced normally. Redrawn follows last, when views have already taken in the reset.
    redraw_ = true;
    endResetModel();
    emit Redrawn();
}

void GridModel::CellChanged(int col, int row)
{
    if (!redraw_) {
        return;
    }
    // Header texts are not reachable by a model index, so Qt has a signal of its own for them.
    if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
        return;
    }
    const QModelIndex at = index(row - 1, col - 1);
    emit dataChanged(at, at);
}

void GridModel::BlockChanged(const CellBlock& block)
{
    const int row1 = std::max(block.Row1, 1);
    const int row2 = std::min(block.Row2, MaxRows());
    const int col1 = std::max(block.Col1, 1);
    const int col2 = std::min(block.Col2, MaxCols());
    // The block may be empty after cutting, as when SetColumnFormat is called on a grid without
    // rows (1 to 0). Without this test the signal would carry invalid indexes.
    if (!redraw_ || row1 > row2 || col1 > col2) {
        return;
    }
    emit dataChanged(index(row1 - 1, col1 - 1), index(row2 - 1, col2 - 1));
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so Qt expects 0 for a valid parent.
    return parent.isValid() ? 0 : MaxRows();
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : MaxCols();
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    const GridCell* cell = index.isValid() ? CellAt(index.column() + 1, index.row() + 1) : nullptr;
    if (cell == nullptr) {
        return {};
    }
    const CellFormat& f = cell->Format;
    switch (role) {
    case Qt::DisplayRole:
        // A check box shows its label here; its text holds the tick and is read through
        // CheckStateRole, where anything but "1" is unticked.
        return f.Type == CellType::CheckBox ? f.ButtonText : cell->Text;
    case Qt::EditRole:
        return cell->Text;
    case Qt::CheckStateRole:
        return f.Type == CellType::CheckBox ? QVariant(cell->Text == QLatin1String("1") ? Qt::Checked : Qt::Unchecked)
                                            : QVariant();
    case ListItemsRole:
        return f.ListItems;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(AlignmentOf(f));
    case Qt::ForegroundRole:
        // Dim wins over the cell's own colour. With neither set, the empty QVariant leaves the
        // colour to the view.
        if (f.Dim) {
            return look_.DimFore;
        }
        return f.Fore ? QVariant(*f.Fore) : QVariant();
    case Qt::BackgroundRole:
        return f.Back ? QVariant(*f.Back) : QVariant();
    case Qt::ToolTipRole:
        return f.Dim && !look_.DimTip.isEmpty() ? QVariant(look_.DimTip) : QVariant();
    case Qt::FontRole:
        return font_;
    case CellTypeRole:
        return static_cast<int>(f.Type);
    case EditLengthRole:
        return f.EditLength;
    case ButtonTextRole:
        return f.ButtonText;
    case LockedRole:
        return f.Locked;
    case WrapRole:
        return f.Wrap;
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The row numbers are computed, not stored: section 0 shows 1.
    if (orientation == Qt::Vertical) {
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    }
    if (section < 0 || section >= MaxCols()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return header_[static_cast<std::size_t>(section)];
    case Qt::BackgroundRole:
        return look_.HeaderBack;
    case Qt::ForegroundRole:
        return look_.HeaderFore;
    case Qt::FontRole:
        return font_;
    default:
        return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    const GridCell* cell = index.isValid() ? CellAt(index.column() + 1, index.row() + 1) : nullptr;
    if (cell == nullptr) {
        return Qt::NoItemFlags;
    }
    // Locked, static and button cells can still be selected; locking takes away just editing and
    // ticking.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (Editable(cell->Format)) {
        flags |= Qt::ItemIsEditable;
    }
    if (cell->Format.Type == CellType::CheckBox && !cell->Format.Locked) {
        flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

// The order matters: the text is cut first, so the comparison and the entry check see exactly what
// would be stored. False means the entry was refused and nothing changed.
bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    GridCell* cell = index.isValid() ? CellAt(index.column() + 1, index.row() + 1) : nullptr;
    if (cell == nullptr) {
        return false;
    }
    // Ticks are accepted for unlocked check boxes alone, and everything else must be an EditRole
    // entry into an editable cell. Writing a check box through EditRole is therefore refused.
    const bool checking = role == Qt::CheckStateRole && cell->Format.Type == CellType::CheckBox && !cell->Format.Locked;
    if (!checking && (role != Qt::EditRole || !Editable(cell->Format))) {
        return false;
    }
    // Any state other than Checked, a partial one included, is stored as "0".
    QString text =
        checking ? QString(value.toInt() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0")) : value.toString();
    if (cell->Format.EditLength > 0) {
        text.truncate(cell->Format.EditLength);
    }
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    // An unchanged entry succeeds without asking the entry check and without any signal.
    if (text == cell->Text) {
        return true;
    }
    if (entryCheck_ && !entryCheck_(col, row, text)) {
        return false;
    }
    cell->Text = text;
    // Views are told before Changed goes out, and handlers of Changed already read the new text.
    // With redraw off CellChanged is silent, but Changed is still emitted.
    CellChanged(col, row);
    emit Changed(col, row);
    return true;
}
