/*
 * Shows a grid with a row for each configured station and lets the user reread the alarm data,
 * clear an alarm history or reset a drive. The constructor builds the grid, takes the station
 * flags and starts the opening pass. Each step of a pass reads through link_, and a finished
 * station goes to ShowRunData. Block Read and a successful Alarm Clear run the same pass again.
 */
#include "app/diagnosis/widgets/frmArarmOn.h"

#include "app/core/ReferenceData.h"
#include "app/core/ReferenceRows.h"
#include "app/core/StringTable.h"
#include "app/diagnosis/AlarmReads.h"
#include "app/diagnosis/widgets/DiagnosisControls.h"
#include "app/diagnosis/DiagnosisLink.h"
#include "app/diagnosis/DriveRowHelpers.h"
#include "app/diagnosis/widgets/StationGrid.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"
#include "platform/Units.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCols = 6;

}  // namespace

// pass_ is built from hooks_.OpeningBusy and view_ from *grid_, so hooks_ and grid_ must stay
// declared ahead of them in the class. A null link is replaced by a DriveDiagnosisLink.
frmArarmOn::frmArarmOn(DiagnosisHooks hooks, std::unique_ptr<DiagnosisLink> link, QWidget* parent)
    : QWidget(parent), hooks_(std::move(hooks)),
      link_(link ? std::move(link) : std::make_unique<DriveDiagnosisLink>()), grid_(std::make_unique<GridModel>()),
      view_(new GridView(*grid_, this)), cmdReset_(TextButton(2003, this)), cmdAlarmClear_(TextButton(2002, this)),
      cmdAlarmRead_(TextButton(2006, this)), pass_(hooks_.OpeningBusy)
{
    setObjectName(QStringLiteral("frmArarmOn"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    heading->addStretch(46);
    auto* panel = ValuePanel(this, LoadText(3032));
    panel->setObjectName(QStringLiteral("sspnl_ArmOn_Midasi"));
    heading->addWidget(panel, 48);
    heading->addStretch(6);
    layout->addLayout(heading);
    layout->addWidget(view_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdReset_);
    buttons->addWidget(cmdAlarmClear_);
    buttons->addWidget(cmdAlarmRead_);
    layout->addLayout(buttons);

    SetupStationGrid(*grid_, kCols);
    // Column 2 takes text 3033, column 6 takes text 3037.
    for (int c = 2; c <= kCols; ++c) {
        grid_->SetText(c, 0, LoadText(3031 + c));
    }
    CellFormat latest = grid_->ColumnFormat(2);
    latest.Horizontal = HAlign::Left;
    grid_->SetColumnFormat(2, latest);
    GridLook look = grid_->Look();
    look.WholeRowSelection = true;
    grid_->SetLook(look);
    // Left and Right are swallowed unless a cell is being edited, Up and Down stay with the grid,
    // and other keys go to the common handler, whose answer decides whether they are swallowed.
    connect(view_, &GridView::KeyDown, this, [this](int key, Qt::KeyboardModifiers modifiers, bool* swallow) {
        if ((key == Qt::Key_Left || key == Qt::Key_Right) && !view_->Editing()) {
            *swallow = true;
        } else if (key != Qt::Key_Up && key != Qt::Key_Down && hooks_.CommonKeyDown) {
            *swallow = hooks_.CommonKeyDown(key, modifiers);
        }
    });
    connect(cmdAlarmRead_, &QPushButton::clicked, this, &frmArarmOn::BlockRead);
    connect(cmdAlarmClear_, &QPushButton::clicked, this, &frmArarmOn::AlarmClear);
    connect(cmdReset_, &QPushButton::clicked, this, &frmArarmOn::Reset);

    // Must be set before ReadRunData, which builds its pass from them; later passes reuse the same
    // flags.
    flags_ = ConfiguredStationFlags();
    (void)ShowStationRows(*grid_, flags_, 1, kCols);
    ReadRunData(true);
}

frmArarmOn::~frmArarmOn() = default;

void frmArarmOn::ReadRunData(bool opening)
{
    if (!IsOnline()) {
        return;
    }
    // Shared with the step below, so the progress of the pass lasts from one step to the next.
    auto pass = std::make_shared<AlarmRunDataPass>(flags_);
    pass_.Start(
        opening, References().WindowTable.at(WkAlarmDiagnosis).Title,
        [this, pass] {
            const bool more = pass->Next(*link_);
            // Shown before the step returns, so a station completed by the last step appears too.
            if (const std::optional<AlarmRunDataPass::Whole>& whole = pass->Completed()) {
                ShowRunData(*whole);
            }
            return more;
        },
        {});
}

void frmArarmOn::ShowRunData(const AlarmRunDataPass::Whole& whole)
{
    // Row 0 holds the headings, so station 0 is row 1. Without a latest alarm, column 2 keeps its
    // old text.
    const int row = whole.Station + 1;
    if (whole.Data.Latest) {
        grid_->SetText(2, row, *whole.Data.Latest);
    }
    for (int k = 0; k < kAlarmRunKinds; ++k) {
        grid_->SetText(k + 3, row, whole.Data.Values[static_cast<std::size_t>(k)]);
    }
    grid_->SetRowHeight(row, grid_->MaxTextRowHeight(row));
}

void frmArarmOn::SetButton(bool enabled)
{
    // Enabling the buttons again does not resume a cancelled pass.
    if (!enabled) {
        pass_.Cancel();
    }
    for (QPushButton* button : {cmdAlarmRead_, cmdAlarmClear_, cmdReset_}) {
        button->setEnabled(enabled);
    }
}

void frmArarmOn::BlockRead()
{
    ReadRunData(false);
}

void frmArarmOn::AlarmClear()
{
    // The reread covers every flagged station, not just the cleared one, and is skipped when the
    // clearing reports false.
    if (IsOnline() && ClearAlarmHistoryAtRow(*grid_)) {
        ReadRunData(false);
    }
}

void frmArarmOn::Reset()
{
    if (IsOnline()) {
        ResetDriveAtRow(*grid_);
    }
}

void frmArarmOn::keyPressEvent(QKeyEvent* event)
{
    if (hooks_.CommonKeyDown && hooks_.CommonKeyDown(event->key(), event->modifiers())) {
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmArarmOn::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The shares add up to 0.06 + 0.40 + 4 × 0.12 = 0.94 of the window width; the rest is left
    // free.
    const double width = PixelsToTwips(QWidget::width(), grid_->Dpi());
    grid_->SetColumnWidth(1, width * 0.06);
    grid_->SetColumnWidth(2, width * 0.40);
    for (int c = 3; c <= kCols; ++c) {
        grid_->SetColumnWidth(c, width * 0.12);
    }
}
