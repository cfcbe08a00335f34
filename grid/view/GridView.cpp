/*
 * Shows a GridModel in a table and carries changes both ways between them. The model's signals
 * call the Apply methods, which set widths, heights, cursor, selection and scroll position; the
 * overrides of Qt's handlers report the user's moves back to the model. The flag syncing_ is set
 * around such changes so that one side's update does not return as a new one from the other. The
 * model counts columns and rows from 1 and Qt from 0, so indexes shift by one at this border. Keys
 * pass KeyDown and then KeyPress handlers before the table or an editor sees them.
 */
#include "grid/view/GridView.h"

#include "grid/GridCursor.h"
#include "grid/GridModel.h"
#include "grid/view/FrozenColumns.h"
#include "grid/view/GridDelegate.h"
#include "grid/view/RowNumberHeading.h"
#include "platform/Units.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

// The header cells drawn flat with a dark edge, when the look gives a shadow.
QString HeaderSheet(const GridLook& look)
{
    // An empty sheet leaves the header to the normal style.
    if (!look.HeaderShadow.isValid()) {
        return {};
    }
    return QStringLiteral("QHeaderView::section { background-color: %1; color: %2; border: none; "
                          "border-right: 1px solid %3; border-bottom: 1px solid %3; padding: 0px 2px; }")
        .arg(look.HeaderBack.name(), look.HeaderFore.name(), look.HeaderShadow.name());
}

}  // namespace

GridView::GridView(GridModel& model, QWidget* parent)
    : QTableView(parent), model_(model), frozen_(nullptr), rowNumberHeading_(new RowNumberHeading(*this))
{
    setModel(&model_);
    setItemDelegate(NewDelegate());
    // Has to come after setModel, since the overlay takes over the model and the selection model
    // while it is built. It gets a second delegate because it opens editors of its own.
    frozen_ = new FrozenColumns(*this, NewDelegate());
    setWordWrap(true);
    // The delegate draws the lines the model asks for; Qt's own grid would add to them.
    setShowGrid(false);
    setTabKeyNavigation(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    // Needed before ApplyAll below, which turns twips into pixels with this value.
    model_.SetDpi(logicalDpiY());
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter) | Qt::Alignment(Qt::TextWordWrap));
    horizontalHeader()->setTextElideMode(Qt::ElideNone);

    connect(&model_, &GridModel::Changed, this, &GridView::Change);
    connect(&model_, &GridModel::LookChanged, this, &GridView::ApplyLook);
    connect(&model_, &GridModel::ColumnWidthChanged, this, &GridView::ApplyWidth);
    connect(&model_, &GridModel::ColumnHiddenChanged, this, &GridView::ApplyHidden);
    connect(&model_, &GridModel::RowHiddenChanged, this, &GridView::ApplyRowHidden);
    connect(&model_, &GridModel::FrozenColsChanged, frozen_, &FrozenColumns::SetCount);
    connect(&model_, &GridModel::RowNumberHeadingChanged, this, &GridView::ApplyRowNumberHeading);
    connect(&model_, &GridModel::RowHeightChanged, this, &GridView::ApplyHeight);
    connect(&model_, &GridModel::ActiveCellChanged, this, &GridView::ApplyActive);
    connect(&model_, &GridModel::SelectionChanged, this, &GridView::ApplySelection);
    connect(&model_, &GridModel::TopRowChanged, this, &GridView::ApplyTopRow);
    connect(&model_, &GridModel::headerDataChanged, this, &GridView::FitHeaderHeight);
    // Painting stops when a reset begins and starts again only after Redrawn, so the table is
    // never shown with default sizes. A reset therefore has to be followed by Redrawn, or the view
    // stays still.
    connect(&model_, &GridModel::modelAboutToBeReset, this, [this] { setUpdatesEnabled(false); });
    connect(&model_, &GridModel::Redrawn, this, [this] {
        ApplyAll();
        setUpdatesEnabled(true);
    });
    connect(&model_, &GridModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        // Qt's 0-based rows 4 to 6 are the model's rows 5 to 7.
        for (int r = first + 1; r <= last + 1; ++r) {
            ApplyHeight(r);
            ApplyRowHidden(r);
        }
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!syncing_) {
            syncing_ = true;
            model_.SetTopRow(value + 1);
            syncing_ = false;
        }
    });
    ApplyAll();
}

// Used for the view and for the overlay, so that buttons and editor keys in frozen columns reach
// the same signals. Cells are reported column first, counted from 1.
GridDelegate* GridView::NewDelegate()
{
    auto* delegate = new GridDelegate(this);
    delegate->SetEditorKeyFilter(this);
    connect(delegate, &GridDelegate::ButtonClicked, this,
            [this](const QModelIndex& at) { emit ButtonClicked(at.column() + 1, at.row() + 1); });
    return delegate;
}

// Actions without a counterpart, such as Home or Page Down, give nothing, and moveCursor leaves
// them to Qt.
std::optional<CursorStep> GridView::StepOf(CursorAction action)
{
    switch (action) {
    case QAbstractItemView::MoveNext:
        return CursorStep::Next;
    case QAbstractItemView::MovePrevious:
        return CursorStep::Previous;
    case QAbstractItemView::MoveUp:
        return CursorStep::Up;
    case QAbstractItemView::MoveDown:
        return CursorStep::Down;
    case QAbstractItemView::MoveLeft:
        return CursorStep::Left;
    case QAbstractItemView::MoveRight:
        return CursorStep::Right;
    default:
        return std::nullopt;
    }
}

// The order matters: widths and hidden columns are set before the overlay copies them, and the top
// row comes last because setting the current cell may scroll the table.
void GridView::ApplyAll()
{
    ApplyLook();
    for (int c = 1; c <= model_.MaxCols(); ++c) {
        ApplyWidth(c);
        ApplyHidden(c);
    }
    frozen_->SetCount(model_.FrozenCols());
    for (int r = 1; r <= model_.MaxRows(); ++r) {
        ApplyHeight(r);
        ApplyRowHidden(r);
    }
    ApplyActive();
    ApplySelection();
    ApplyTopRow();
}

void GridView::ApplyLook()
{
    const GridLook& look = model_.Look();
    setFont(model_.Font());
    verticalHeader()->setVisible(look.RowHeaders);
    horizontalHeader()->setSectionResizeMode(look.UserResizesColumns ? QHeaderView::Interactive : QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(look.UserResizesRows ? QHeaderView::Interactive : QHeaderView::Fixed);
    setSelectionBehavior(look.WholeRowSelection ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    const QString headerSheet = HeaderSheet(look);
    horizontalHeader()->setStyleSheet(headerSheet);
    // The overlay has a header of its own, which would otherwise look different above the frozen
    // columns.
    frozen_->Overlay()->horizontalHeader()->setStyleSheet(headerSheet);
    FitHeaderHeight();
    ApplyRowNumberHeading();
    viewport()->update();
}

void GridView::ApplyWidth(int col)
{
    const double twips = model_.ColumnWidth(col);
    // A width of 0 or less leaves the column as it is. At 96 dots an inch, 1440 twips make 96
    // pixels. A new width can wrap the heading differently, hence the new header height.
    if (twips > 0) {
        setColumnWidth(col - 1, TwipsToPixels(twips, model_.Dpi()));
        FitHeaderHeight();
    }
}

// Makes the header high enough for the tallest heading once it is wrapped into its column. It
// starts from one line of text, so a grid without headings still gets a usable header.
void GridView::FitHeaderHeight()
{
    QHeaderView* header = horizontalHeader();
    const QFontMetrics metrics(model_.HeadingFont());
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int height = metrics.height();
    for (int c = 0; c < model_.MaxCols(); ++c) {
        const QString text = model_.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (header->isSectionHidden(c) || text.isEmpty()) {
            continue;
        }
        // A 60 pixel column with margins of 4 leaves 52 for the text. The width is kept at 1 or
        // more for very narrow columns, and the height is simply too large to limit the wrapping.
        const QRect room(0, 0, std::max(1, header->sectionSize(c) - 2 * margin), 1 << 20);
        height = std::max(height, metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text).height());
    }
    header->setMinimumHeight(height + 2 * margin);
}

void GridView::ApplyRowNumberHeading()
{
    rowNumberHeading_->Set(model_.Text(0, 0), TwipsToPixels(model_.HeadingWidth(0), model_.Dpi()));
}

// Qt calls this when the table lays out its headers and viewport; the overlay has to move along,
// for instance when the row numbers grow wider.
void GridView::updateGeometries()
{
    QTableView::updateGeometries();
    if (frozen_ != nullptr) {  // not yet while the constructor sets the model
        frozen_->SyncGeometry();
    }
}

// The header is measured again because hidden columns do not count towards its height.
void GridView::ApplyHidden(int col)
{
    setColumnHidden(col - 1, model_.ColumnHidden(col));
    frozen_->SyncHidden();
    FitHeaderHeight();
}

// As with widths, a height of 0 or less keeps the present one.
void GridView::ApplyHeight(int row)
{
    const double twips = model_.RowHeight(row);
    if (twips > 0) {
        setRowHeight(row - 1, TwipsToPixels(twips, model_.Dpi()));
    }
}

void GridView::ApplyRowHidden(int row)
{
    setRowHidden(row - 1, model_.RowHidden(row));
}

void GridView::ApplyActive()
{
    if (syncing_) {
        return;
    }
    syncing_ = true;
    const QModelIndex at = model_.index(model_.ActiveRow() - 1, model_.ActiveCol() - 1);
    // NoUpdate moves the cursor without touching the selection, which the model keeps apart. With
    // syncing_ set, currentChanged sends no LeaveCell for a move that the model made.
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
    syncing_ = false;
}

void GridView::ApplySelection()
{
    if (syncing_) {
        return;
    }
    syncing_ = true;
    // A first row below 1 means that nothing is selected.
    if (model_.SelectionFirst() < 1 || model_.MaxCols() < 1) {
        selectionModel()->clearSelection();
    } else {
        // Takes whole rows: 3 to 5 in a grid of 4 columns is the block from index 2,0 to 4,3.
        // Single selection limits what the user can pick, not this call.
        const QItemSelection rows(model_.index(model_.SelectionFirst() - 1, 0),
                                  model_.index(model_.SelectionLast() - 1, model_.MaxCols() - 1));
        selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    }
    syncing_ = false;
}

void GridView::ApplyTopRow()
{
    if (syncing_) {
        return;
    }
    syncing_ = true;
    // The bar counts in rows because the view scrolls per item; top row 5 is written as 4.
    verticalScrollBar()->setValue(model_.TopRow() - 1);
    syncing_ = false;
}

// Asks through LeaveCell whether the cursor may leave its old cell, then puts it back or tells the
// model the new one. Moves made under syncing_ skip all of this.
void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (syncing_ || !current.isValid()) {
        return;
    }
    if (previous.isValid() && previous != current) {
        bool cancel = false;
        // The handler answers through a pointer to a local variable, so it must be connected
        // directly, not queued.
        emit LeaveCell(previous.column() + 1, previous.row() + 1, current.column() + 1, current.row() + 1, &cancel);
        if (cancel) {
            // The guard keeps the way back from asking LeaveCell a second time.
            syncing_ = true;
            selectionModel()->setCurrentIndex(previous, QItemSelectionModel::NoUpdate);
            syncing_ = false;
            return;
        }
    }
    // Read afresh, since a LeaveCell handler may itself have moved the cursor.
    const QModelIndex now = currentIndex();
    syncing_ = true;
    model_.SetActiveCell(now.column() + 1, now.row() + 1);
    syncing_ = false;
}

void GridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    if (syncing_) {
        return;
    }
    // The model holds one run of rows, so only the lowest and highest count. No selected cell
    // leaves 0 and 0, which ApplySelection reads as no selection.
    int first = 0;
    int last = 0;
    for (const QModelIndex& at : selectionModel()->selectedIndexes()) {
        first = first == 0 ? at.row() + 1 : std::min(first, at.row() + 1);
        last = std::max(last, at.row() + 1);
    }
    syncing_ = true;
    model_.SelectRows(first, last);
    syncing_ = false;
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const std::optional<CursorStep> step = StepOf(action);
    const QModelIndex current = currentIndex();
    if (!step || !current.isValid()) {
        return QTableView::moveCursor(action, modifiers);
    }
    CursorTarget target =
        StepCursor(current.column() + 1, current.row() + 1, model_.MaxCols(), model_.MaxRows(), *step);
    // Hidden rows are stepped over as if they were not there.
    while (!target.PastLast && !target.PastFirst && model_.RowHidden(target.Row)) {
        target = StepCursor(target.Col, target.Row, model_.MaxCols(), model_.MaxRows(), *step);
    }
    if (target.PastLast || target.PastFirst) {
        // The cursor stays where it is, and the receiver learns which end was passed: true for the
        // last cell, false for the first.
        emit Advance(target.PastLast);
        return current;
    }
    return model_.index(target.Row - 1, target.Col - 1);
}

// Offers a typed character to the KeyPress handlers, which may change it in place. Nothing
// returned means the key is dropped; otherwise the caller compares the text with the event's own
// to see whether it was replaced. A handler that turns 97 into 65 makes "a" an "A", and one that
// sets 0 drops it.
std::optional<QString> GridView::FilterKey(const QKeyEvent& event)
{
    const QString text = event.text();
    // Arrows and other keys without text, and both Tab keys, are not characters to filter.
    if (text.isEmpty() || event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
        return text;
    }
    int key = text.at(0).unicode();
    emit KeyPress(&key);
    if (key == 0) {
        return std::nullopt;
    }
    return QString(QChar(key));
}

bool GridView::Swallowed(const QKeyEvent& event)
{
    bool swallow = false;
    emit KeyDown(event.key(), event.modifiers(), &swallow);
    return swallow;
}

void GridView::CommitEdit()
{
    if (!Editing()) {
        return;
    }
    for (QWidget* editor : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (editor->isVisible()) {
            // Committing comes first, since closing alone would throw the typed text away.
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
            return;
        }
    }
}

// KeyDown can stop any key, Tab included; KeyPress comes after it and only for keys that go on to
// the table.
void GridView::keyPressEvent(QKeyEvent* event)
{
    if (Swallowed(*event)) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        const QModelIndex next = moveCursor(event->key() == Qt::Key_Tab ? MoveNext : MovePrevious, event->modifiers());
        // At either end moveCursor has already sent Advance and returned the present cell, so
        // there is nothing to move.
        if (next.isValid() && next != currentIndex()) {
            setCurrentIndex(next);
        }
        event->accept();
        return;
    }
    const std::optional<QString> text = FilterKey(*event);
    if (!text) {
        event->accept();
        return;
    }
    if (*text == event->text()) {
        QTableView::keyPressEvent(event);
        return;
    }
    // The text of the event received is left alone; a copy with the new text goes to the table
    // instead.
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), *text);
    QTableView::keyPressEvent(&replaced);
}

// While a cell is edited the keys go to the editor and miss keyPressEvent, so this filter, which
// the delegates install on editors, puts them through the same handlers. Returning true keeps a
// key from the editor.
bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (Swallowed(*key)) {
            return true;
        }
        const std::optional<QString> text = FilterKey(*key);
        if (!text) {
            return true;
        }
        if (*text != key->text()) {
            QKeyEvent replaced(key->type(), key->key(), key->modifiers(), *text);
            QApplication::sendEvent(watched, &replaced);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Focus that leaves the grid from an open editor does not pass through focusOutEvent, so
        // it is checked here too.
        FocusLeft();
    }
    return QTableView::eventFilter(watched, event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid()) {
        // Sent before the base class acts, which may open an editor on the cell.
        emit DblClick(at.column() + 1, at.row() + 1);
    }
    QTableView::mouseDoubleClickEvent(event);
}

void GridView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // Focus coming back from an editor is no new arrival, so GotFocus is sent once until FocusLeft
    // clears the flag.
    if (!focused_) {
        focused_ = true;
        emit GotFocus();
    }
}

void GridView::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    FocusLeft();
}

void GridView::FocusLeft()
{
    const QWidget* next = QApplication::focusWidget();
    // Moving into a child, such as an editor or the overlay, still counts as being in the grid.
    // The flag also keeps LostFocus single when both the filter and focusOutEvent get here.
    if (focused_ && (next == nullptr || (next != this && !isAncestorOf(next)))) {
        focused_ = false;
        emit LostFocus();
    }
}
