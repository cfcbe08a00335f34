/*
 * Puts one grid in a window and leaves the list work to shared functions that reach it through
 * ListWindow. Load lays out and fills the grid once, during construction; after that the grid's
 * signals drive the handlers, which validate edits and keep the setting panel and help id on the
 * current row. A station change refreshes the list at once only if it is active; otherwise its
 * next activation does so through OnActivated. The window works alone or inside an MDI subwindow,
 * and a cast of parentWidget() tells which.
 */
#include "app/views/frmParamList.h"

#include "app/core/SystemDataRecord.h"
#include "app/params/AccDecIncrement.h"
#include "app/params/KeyFilters.h"
#include "app/params/ListCommands.h"
#include "app/params/ListFill.h"
#include "app/params/ListGridLook.h"
#include "app/params/ListIdentity.h"
#include "app/params/ListRefresh.h"
#include "app/params/ListRows.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamHelp.h"
#include "app/params/SettingPanel.h"
#include "grid/view/GridView.h"
#include "platform/Units.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

frmParamList::frmParamList(ListKind kind, int windowKind, SettingPanel& panel, ListHooks hooks, QWidget* parent)
    : QWidget(parent), kind_(kind), windowKind_(windowKind), panel_(panel), hooks_(std::move(hooks)),
      view_(new GridView(grid_, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    connect(view_, &GridView::LeaveCell, this, &frmParamList::OnLeaveCell);
    connect(view_, &GridView::Change, this, &frmParamList::OnChange);
    connect(view_, &GridView::KeyPress, this, &frmParamList::OnKeyPress);
    connect(view_, &GridView::ButtonClicked, this, &frmParamList::OnButton);
    connect(SystemData().Changes.get(), &SystemDataChanges::CurrentStationChanged, this,
            &frmParamList::OnStationChanged);
    Load();
}

void frmParamList::Load()
{
    SetGridLook(grid_);
    WriteGridHeader(grid_);
    SetupGridColumns(grid_);
    // The grid is laid out in twips, 1440 to the inch: a width of 960 pixels at 96 dpi is 14400
    // twips.
    LayoutListGrid(grid_, PixelsToTwips(width(), grid_.Dpi()));
    if (ListMatchesStation(windowKind_, SystemData().CurrentStation) != -1) {
        LoadModelDefinitions(windowKind_);
    }
    FillList(*this, true);
    (void)CheckAccDecIncrement(*this);
    // The panel may already hold a parameter number; its range text is renewed now that the
    // definitions and values are in place.
    if (!panel_.ParamNo().isEmpty()) {
        panel_.SetRange(RangeText(panel_.ParamNo().toInt()));
    }
    // Grid rows count from 1, and an empty list has no row to select or show.
    if (grid_.MaxRows() > 0) {
        SelectUpdatedCell(grid_, 1);
        ShowRowInEditBar(*this, grid_, 1);
        SetGridHelpId(grid_, RowParamNo(grid_, 1));
    }
}

bool frmParamList::IsActiveList() const
{
    // Inside an MDI area isActiveWindow() is true for every list while the main window is active,
    // so the area's active subwindow decides instead.
    if (const auto* sub = qobject_cast<const QMdiSubWindow*>(parentWidget())) {
        return sub->mdiArea() != nullptr && sub->mdiArea()->activeSubWindow() == sub;
    }
    return isActiveWindow();
}

void frmParamList::OnStationChanged()
{
    if (IsActiveList()) {
        RefreshListForStation(*this);
    }
}

void frmParamList::Close()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // Closing the subwindow also closes this widget, so closeEvent still runs and can refuse.
        sub->close();
    } else {
        close();
    }
}

void frmParamList::FocusGrid()
{
    view_->setFocus();
}

void frmParamList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutListGrid(grid_, PixelsToTwips(width(), grid_.Dpi()));
    grid_.SetRedraw(false);
    // New column widths can wrap the text differently, so each row's height is measured again.
    // Redraw is off meanwhile to avoid a repaint per row.
    for (int r = 1; r <= grid_.MaxRows(); ++r) {
        grid_.SetRowHeight(r, grid_.MaxTextRowHeight(r));
    }
    grid_.SetRedraw(true);
}

void frmParamList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && grid_.HelpContext() != 0) {
        OpenHelp(grid_.HelpContext());
        return;
    }
    // Without a help context F1 is handled like any other key, and the base class lets it travel
    // on to the parent.
    QWidget::keyPressEvent(event);
}

void frmParamList::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // The subwindow exists only after construction, so its signal is connected when this widget is
    // placed in it. The unique connection stops a repeated move into the same subwindow from
    // refreshing twice.
    if (event->type() == QEvent::ParentChange && sub != nullptr) {
        connect(sub, &QMdiSubWindow::aboutToActivate, this, &frmParamList::OnActivated, Qt::UniqueConnection);
    } else if (event->type() == QEvent::ActivationChange && sub == nullptr && isActiveWindow()) {
        // ActivationChange arrives on losing activation as well as on gaining it; the
        // isActiveWindow() test lets only the gain through.
        OnActivated();
    }
}

void frmParamList::OnActivated()
{
    if (firstActivation_) {
        firstActivation_ = false;
        return;
    }
    RefreshListForStation(*this);
}

void frmParamList::closeEvent(QCloseEvent* event)
{
    // True means the window stays open, so the close event is ignored.
    if (ConfirmCloseModified(*this)) {
        event->ignore();
        return;
    }
    event->accept();
}

void frmParamList::OnLeaveCell(int, int row, int, int newRow, bool*)
{
    // Moves within a row also arrive here and need no update, since panel and help id depend on
    // the row alone. The target row comes from the signal, as the cell is only just being left.
    if (newRow != row) {
        SelectUpdatedCell(grid_, newRow);
        ShowRowInEditBar(*this, grid_, newRow);
        SetGridHelpId(grid_, RowParamNo(grid_, newRow));
    }
}

void frmParamList::OnChange(int col, int row)
{
    // Changes in other columns are not values to validate. The panel is refreshed after
    // validation, whatever its result.
    if (col == kUpdatedColumn) {
        grid_.SetActiveCell(col, row);
        (void)ValidateUpdatedValue(grid_, RowParamNo(grid_, row), grid_.Text(col, row));
        ShowRowInEditBar(*this, grid_, row);
    }
}

void frmParamList::OnKeyPress(int* key)
{
    // The key is passed by pointer, so the filter can alter it before the grid uses it. Button
    // cells take no typed number and skip the filter.
    if (grid_.Format(kUpdatedColumn, grid_.ActiveRow()).Type != CellType::Button) {
        FilterNumericKeyAscii(*key);
    }
}

void frmParamList::OnButton(int, int row)
{
    OpenSpecialParamDialog(*this, RowParamNo(grid_, row));
}
