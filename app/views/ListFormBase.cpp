/*
 * Turns the events of one or more grids into calls on the list engine, passing the form itself as
 * the window to work on. Each model and its view share one index, and the handlers bound in
 * ConnectGrid get the grid the event came from, while the commands use the one ActiveGridIndex
 * names. A committed value goes through OnChange, whose result hold_ keeps until the next
 * OnLeaveCell. Row selection, edit bar and help id are set together, at load by SelectFirstRow and
 * later by cursor moves.
 */
#include "app/views/ListFormBase.h"

#include "app/core/KeyCodes.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/widgets/ChildScrollArea.h"
#include "app/core/widgets/KeyShortcuts.h"
#include "app/params/KeyFilters.h"
#include "app/params/ListCommands.h"
#include "app/params/ListGridLook.h"
#include "app/params/ListRefresh.h"
#include "app/params/ListRows.h"
#include "app/params/ParamClasses.h"
#include "app/params/ParamHelp.h"
#include "app/params/SettingPanel.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"
#include "platform/Units.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

// Matched in FormKeyDown together with Alt, only to decide whether an open editor is committed
// first; the shortcuts themselves are left to the key handlers called after it.
constexpr int kKeyWrite = 'I';
constexpr int kKeyBlockWrite = 'K';

}  // namespace

ListFormBase::ListFormBase(ListKind kind, int windowKind, ListGridTraits traits, int grids, ListFormContext context,
                           QWidget* parent)
    : QWidget(parent), kind_(kind), windowKind_(windowKind), traits_(traits), panel_(context.Panel),
      hooks_(std::move(context.Hooks))
{
    // Model and view must both be in their vectors before ConnectGrid(i) indexes them. Its lambdas
    // keep raw model pointers, which stay valid while grids_ grows because only the unique_ptrs
    // move, not the models.
    for (int i = 0; i < grids; ++i) {
        grids_.push_back(std::make_unique<GridModel>());
        views_.push_back(new GridView(*grids_.back(), this));
        ConnectGrid(i);
    }
    connect(SystemData().Changes.get(), &SystemDataChanges::CurrentStationChanged, this,
            &ListFormBase::OnStationChanged);
}

ListFormBase::~ListFormBase()
{
    // The views go before the grids they show.
    for (GridView* view : views_) {
        // The views are also children of this widget, and QWidget would delete them only after the
        // member grids_ is gone. Deleting one here takes it off the child list, so it is not
        // deleted twice.
        delete view;
    }
}

void ListFormBase::ConnectGrid(int i)
{
    GridView* view = views_[static_cast<std::size_t>(i)];
    GridModel* grid = grids_[static_cast<std::size_t>(i)].get();
    view->installEventFilter(this);
    connect(view, &GridView::Change, this, [this, grid](int col, int row) { OnChange(*grid, col, row); });
    // The answer goes back through cancel, so the slot has to run before the signal returns, as a
    // direct connection does.
    connect(view, &GridView::LeaveCell, this, [this, grid](int, int, int newCol, int newRow, bool* cancel) {
        OnLeaveCell(*grid, newCol, newRow, cancel);
    });
    connect(view, &GridView::KeyDown, this, [this, view](int qtKey, Qt::KeyboardModifiers modifiers, bool* swallow) {
        OnKeyDown(*view, qtKey, modifiers, swallow);
    });
    connect(view, &GridView::KeyPress, this, [this, grid](int* key) { OnKeyPress(*grid, key); });
    connect(view, &GridView::ButtonClicked, this, [this, grid](int col, int row) { OnButton(*grid, col, row); });
}

GridModel& ListFormBase::Grid()
{
    return *grids_[static_cast<std::size_t>(ActiveGridIndex())];
}

std::vector<GridModel*> ListFormBase::Grids()
{
    std::vector<GridModel*> grids;
    for (const auto& grid : grids_) {
        grids.push_back(grid.get());
    }
    return grids;
}

GridView& ListFormBase::View(int i) const
{
    return *views_.at(static_cast<std::size_t>(i));
}

void ListFormBase::FocusGrid()
{
    ActiveView().setFocus();
}

void ListFormBase::Close()
{
    // Closing the subwindow closes the widget inside it as well, so closeEvent can still refuse on
    // this path.
    if (auto* sub = SubWindowOf(*this)) {
        sub->close();
    } else {
        close();
    }
}

bool ListFormBase::IsActiveList() const
{
    if (const auto* sub = SubWindowOf(*this)) {
        return sub->mdiArea() != nullptr && sub->mdiArea()->activeSubWindow() == sub;
    }
    return isActiveWindow();
}

void ListFormBase::PrepareGrids()
{
    for (int i = 0; i < GridCount(); ++i) {
        GridModel& grid = *grids_[static_cast<std::size_t>(i)];
        SetGridLook(grid);
        WriteGridHeader(grid);
        SetupGridColumns(grid);
        // The views may not be laid out yet, so the form's width stands in; FitGridToView repeats
        // this with the view's own width on each resize. At 96 dpi a twip is a fifteenth of a
        // pixel, so 600 pixels are 9000 twips.
        LayoutColumns(grid, PixelsToTwips(width(), grid.Dpi()));
    }
}

void ListFormBase::LayoutColumns(GridModel& grid, double width)
{
    LayoutListGrid(grid, width);
}

QSize ListFormBase::NormalViewSize(int i) const
{
    const GridModel& grid = *grids_[static_cast<std::size_t>(i)];
    const GridView& view = *views_[static_cast<std::size_t>(i)];
    const double dpi = grid.Dpi();
    // Rounded up: the columns' shares are taken of the width the view has.
    const int width = static_cast<int>(std::ceil(TwipsToPixelsF(ListNormalWidth(grid), dpi)));
    const QHeaderView& header = *view.horizontalHeader();
    const int headingLine = std::max(QFontMetrics(grid.HeadingFont()).height(), header.fontMetrics().height()) +
                            2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    // A row of one line in the list's language (its name column's heading), no lower than
    // the view's font lets a row be.
    const QString name = grid.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString();
    const int row =
        std::max(TwipsToPixels(grid.OneLineRowHeight(name), dpi), view.verticalHeader()->minimumSectionSize());
    // The frame counts twice in the height, for top and bottom, but not in the width, because
    // FitGridToView spreads the columns over the view's whole width.
    return {width, 2 * view.frameWidth() + headingLine + kNormalListRows * row};
}

QSize ListFormBase::NormalFormSize() const
{
    // With a form wish of 700 x 500, a view wish of 256 x 192 and a normal view of 600 x 400 this
    // gives 1044 x 708. QWidget::sizeHint is named explicitly so that an override of sizeHint can
    // call this method without recursion.
    return QWidget::sizeHint() + NormalViewSize(0) - View(0).sizeHint();
}

void ListFormBase::ShowPanelRange()
{
    if (!panel_.ParamNo().isEmpty()) {
        panel_.SetRange(RangeText(panel_.ParamNo().toInt()));
    }
}

void ListFormBase::SelectFirstRow(int i)
{
    GridModel& grid = *grids_[static_cast<std::size_t>(i)];
    // An empty grid has no row 1 to select, so selection, edit bar and help id stay as they are.
    if (grid.MaxRows() <= 0) {
        return;
    }
    SelectUpdatedCell(grid, 1);
    grid.SetTopRow(1);
    ShowRowInEditBar(*this, grid, 1);
    SetGridHelpId(grid, RowParamNo(grid, 1));
}

void ListFormBase::RefreshForStation()
{
    RefreshListForStation(*this);
}

void ListFormBase::OnStationChanged()
{
    // A list in the background is skipped here and catches up in OnActivated when it is next
    // brought forward.
    if (IsActiveList()) {
        RefreshForStation();
    }
}

void ListFormBase::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    auto* sub = SubWindowOf(*this);
    // UniqueConnection keeps a repeated change of parent from connecting twice, which would run
    // OnActivated twice per activation. Without a subwindow, ActivationChange arrives on losing
    // activation too, hence the isActiveWindow test.
    if (event->type() == QEvent::ParentChange && sub != nullptr) {
        connect(sub, &QMdiSubWindow::aboutToActivate, this, &ListFormBase::OnActivated, Qt::UniqueConnection);
    } else if (event->type() == QEvent::ActivationChange && sub == nullptr && isActiveWindow()) {
        OnActivated();
    }
}

void ListFormBase::OnActivated()
{
    if (firstActivation_) {
        firstActivation_ = false;
        return;
    }
    RefreshForStation();
}

void ListFormBase::closeEvent(QCloseEvent* event)
{
    // True means the window stays open.
    if (ConfirmCloseModified(*this)) {
        event->ignore();
        return;
    }
    event->accept();
}

void ListFormBase::keyPressEvent(QKeyEvent* event)
{
    const GridModel& grid = *grids_[static_cast<std::size_t>(ActiveGridIndex())];
    // Help context 0 means no topic; F1 then goes to QWidget, which leaves it for the parent.
    if (event->key() == Qt::Key_F1 && grid.HelpContext() != 0) {
        OpenHelp(grid.HelpContext());
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ListFormBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        for (int i = 0; i < GridCount(); ++i) {
            if (watched == views_[static_cast<std::size_t>(i)]) {
                // Qt has already given the view its new size when the filter sees the event, so
                // view.width() is current. The filter does not consume the event, and the view
                // still handles its own resize.
                FitGridToView(i);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ListFormBase::FitGridToView(int i)
{
    GridModel& grid = *grids_[static_cast<std::size_t>(i)];
    const GridView& view = *views_[static_cast<std::size_t>(i)];
    // Columns come before rows, since the height of a wrapped text depends on the column width.
    // Redraw is off during the loop so that the rows are not painted one by one.
    LayoutColumns(grid, PixelsToTwips(view.width(), grid.Dpi()));
    grid.SetRedraw(false);
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        grid.SetRowHeight(r, grid.MaxTextRowHeight(r));
    }
    grid.SetRedraw(true);
}

void ListFormBase::OnChange(GridModel& grid, int col, int row)
{
    if (col != kUpdatedColumn) {
        return;
    }
    const int paramNo = RowParamNo(grid, row);
    // A negative number marks a row without a parameter. If the window does not validate such
    // rows, the value counts as not stored: it is cleared and the cursor held.
    const bool stored = (paramNo >= 0 || ValidatesRowsWithoutNumber()) &&
                        ValidateUpdatedValue(grid, paramNo, grid.Text(kUpdatedColumn, row));
    hold_.Validated(stored);
    if (!stored) {
        // A value that no save or write will use is not left on the screen.
        grid.SetText(kUpdatedColumn, row, QString());
        return;
    }
    ShowRowInEditBar(*this, grid, row);
}

void ListFormBase::OnLeaveCell(GridModel& grid, int newCol, int newRow, bool* cancel)
{
    // After a value that was not stored, pressing Down once is cancelled and pressing it again
    // moves. With a mouse button down the hold ends at once and the move is followed up below.
    if (hold_.RefuseMove(QGuiApplication::mouseButtons() != Qt::NoButton)) {
        *cancel = true;
        return;
    }
    if (!FollowCursorMove(traits_, newCol, newRow)) {
        return;
    }
    // Whatever column the cursor went to, the Updated cell of the new row is selected; newCol
    // matters only to FollowCursorMove.
    SelectUpdatedCell(grid, newRow);
    ShowRowInEditBar(*this, grid, newRow);
    SetGridHelpId(grid, RowParamNo(grid, newRow));
}

bool ListFormBase::WindowKeyDown(int /*qtKey*/, Qt::KeyboardModifiers /*modifiers*/)
{
    return false;
}

void ListFormBase::OnKeyDown(GridView& view, int qtKey, Qt::KeyboardModifiers modifiers, bool* swallow)
{
    if (WindowKeyDown(qtKey, modifiers)) {
        *swallow = true;
        return;
    }
    const int code = ClassicKeyCode(qtKey, modifiers);
    if (FormKeyDown(view, code, ShiftState(modifiers))) {
        *swallow = true;
        return;
    }
    // Only keys that neither the window nor a shortcut took get here, so the grid's restrictions
    // cannot block a shortcut.
    const GridModel& grid = view.Model();
    *swallow = SwallowGridKey(traits_, code, grid.ActiveRow(), grid.MaxRows(), view.Editing());
}

bool ListFormBase::FormKeyDown(GridView& view, int code, int shift)
{
    // window() is the top-level window. If that is no ShortcutHost, no shortcut is tried and the
    // key falls through to the grid's rules.
    auto* host = dynamic_cast<ShortcutHost*>(window());
    if (host == nullptr) {
        return false;
    }
    if ((shift & kAltKey) != 0 && (code == kKeyWrite || code == kKeyBlockWrite)) {
        // The value being typed is stored before it is written.
        view.CommitEdit();
    }
    // A handler that takes the key sets this copy to 0, so the second one sees only what the first
    // left. The test of code keeps a key that came in as 0 from counting as taken.
    int key = code;
    CommonKeyDown(key, shift, *host);
    if (key != 0) {
        ParamFormKeyDown(key, shift, *host);
    }
    return key == 0 && code != 0;
}

void ListFormBase::OnKeyPress(GridModel& grid, int* key)
{
    const int row = grid.ActiveRow();
    // The cell tested is the active row's Updated cell, whatever the current column. The filter
    // changes the key in place, through the pointer the view passed.
    if (grid.Format(kUpdatedColumn, row).Type != CellType::Button) {
        FilterNumericKeyAscii(*key);
    }
}

void ListFormBase::OnButton(GridModel& grid, int col, int row)
{
    if (col != kUpdatedColumn) {
        return;
    }
    const int paramNo = RowParamNo(grid, row);
    if (IsSpecialParam(paramNo)) {
        OpenSpecialParamDialog(*this, paramNo);
    }
}
