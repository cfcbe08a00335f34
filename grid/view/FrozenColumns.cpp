/*
 * Lays a second table over the left edge of a grid view and keeps it in step, so that the first
 * columns stay in place while the rest scroll sideways. Both tables share one model and one
 * selection model, so only layout has to be copied: widths, heights, hidden columns and the
 * vertical scroll position. Signals of the view's headers, scroll bar and model start the copying,
 * and an event filter catches resizing and showing. The view must have its model before this
 * object is built.
 */
#include "grid/view/FrozenColumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

FrozenColumns::FrozenColumns(QTableView& view, QAbstractItemDelegate* delegate)
    : QObject(&view), view_(view), overlay_(new QTableView(&view))
{
    overlay_->setModel(view_.model());
    delegate->setParent(overlay_);
    overlay_->setItemDelegate(delegate);
    // Has to follow setModel, which gives the overlay a selection model of its own. Sharing the
    // view's makes a cell picked in either table current in both.
    overlay_->setSelectionModel(view_.selectionModel());
    overlay_->setFocusPolicy(Qt::NoFocus);
    overlay_->verticalHeader()->hide();
    overlay_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    overlay_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay_->setVerticalScrollMode(view_.verticalScrollMode());
    overlay_->setShowGrid(view_.showGrid());
    overlay_->setWordWrap(view_.wordWrap());
    overlay_->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
    overlay_->hide();
    // The viewport and the overlay are siblings inside the view; this order keeps the scrolled
    // cells from covering the frozen ones.
    view_.viewport()->stackUnder(overlay_);
    view_.installEventFilter(this);

    connect(view_.horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        if (col < count_) {
            overlay_->setColumnWidth(col, size);
            SyncGeometry();
        }
    });
    connect(view_.verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int size) { overlay_->setRowHeight(row, size); });
    // The two bars drive each other without looping, since a bar reports a value only when it
    // changes.
    connect(overlay_->verticalScrollBar(), &QScrollBar::valueChanged, view_.verticalScrollBar(), &QScrollBar::setValue);
    connect(view_.verticalScrollBar(), &QScrollBar::valueChanged, overlay_->verticalScrollBar(), &QScrollBar::setValue);
    connect(view_.model(), &QAbstractItemModel::modelReset, this, &FrozenColumns::SyncHidden);
    connect(view_.model(), &QAbstractItemModel::columnsInserted, this, &FrozenColumns::SyncHidden);
    connect(view_.model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        for (int r = first; r <= last; ++r) {
            overlay_->setRowHeight(r, view_.rowHeight(r));
        }
    });
}

// A negative count is taken as 0, which hides the overlay. The count is stored first because the
// Sync methods read it.
void FrozenColumns::SetCount(int count)
{
    count_ = std::max(count, 0);
    SyncHidden();
    overlay_->setVisible(count_ > 0);
    SyncGeometry();
}

// A column shows in the overlay only when it is below the count and not hidden in the view: with a
// count of 2 and column 0 hidden, just column 1 remains.
void FrozenColumns::SyncHidden()
{
    const int cols = view_.model()->columnCount();
    for (int c = 0; c < cols; ++c) {
        overlay_->setColumnHidden(c, c >= count_ || view_.isColumnHidden(c));
        if (c < count_) {
            overlay_->setColumnWidth(c, view_.columnWidth(c));
        }
    }
    for (int r = 0; r < view_.model()->rowCount(); ++r) {
        overlay_->setRowHeight(r, view_.rowHeight(r));
    }
    overlay_->horizontalHeader()->setFixedHeight(view_.horizontalHeader()->height());
    SyncGeometry();
}

void FrozenColumns::SyncGeometry()
{
    if (count_ == 0) {
        return;
    }
    int width = 0;
    for (int c = 0; c < count_; ++c) {
        width += view_.isColumnHidden(c) ? 0 : view_.columnWidth(c);
    }
    // Over the view's first cells wherever the view's own layout put them: right of the
    // row numbers, whose width follows the rows the view holds.
    const QRect cells = view_.viewport()->geometry();
    const int heading = view_.horizontalHeader()->isHidden() ? 0 : view_.horizontalHeader()->height();
    overlay_->horizontalHeader()->setFixedHeight(heading);
    // The overlay has its own heading, so it starts that much above the cells: with cells from 24
    // and a heading of 24 its top is 0, and both first rows line up.
    overlay_->setGeometry(cells.left(), cells.top() - heading, width, cells.height() + heading);
    overlay_->verticalScrollBar()->setValue(view_.verticalScrollBar()->value());
}

bool FrozenColumns::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &view_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        SyncGeometry();
    }
    return QObject::eventFilter(watched, event);
}
