/*
 * Shows the alarm history as a grid of stations by entries and lets the user read it again, clear
 * it, reset a drive, or load and save it as a file. Reads run through pass_: ReadAll gathers into
 * a table of its own, then replaces the shared history in AlarmHistoryState and has DispAlarmData
 * write the cells. The grid holds only text, so ShowDetails goes back to the history; ShowRows and
 * DispAlarmData both finish with it to keep the details in step.
 */
#include "app/diagnosis/widgets/frmAlmRireki.h"

#include "app/core/ReferenceData.h"
#include "app/core/ReferenceRows.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/diagnosis/AlarmHistoryState.h"
#include "app/diagnosis/AlarmPasses.h"
#include "app/diagnosis/AlarmReads.h"
#include "app/diagnosis/widgets/DiagnosisControls.h"
#include "app/diagnosis/DiagnosisLink.h"
#include "app/diagnosis/DriveRowHelpers.h"
#include "app/diagnosis/widgets/StationGrid.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"
#include "platform/Units.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The station column and eight entry columns, headed 1 to 8.
constexpr int kCols = 9;

QString KindTitle()
{
    return References().WindowTable.at(WkAlarmHistory).Title;
}

}  // namespace

// pass_ takes its busy callback from hooks_, which is declared first and so already holds the
// moved-in hooks. When no link is given a drive link is made, so the steps of ReadAll have one to
// read through.
frmAlmRireki::frmAlmRireki(DiagnosisHooks hooks, std::unique_ptr<DiagnosisLink> link, QWidget* parent)
    : QWidget(parent), hooks_(std::move(hooks)),
      link_(link ? std::move(link) : std::make_unique<DriveDiagnosisLink>()), grid_(std::make_unique<GridModel>()),
      view_(new GridView(*grid_, this)), lblErrTime_(new QLabel(this)), lblErrMes_(new QLabel(this)),
      cmdAllDataRead_(TextButton(2006, this)), cmdAlarmClear_(TextButton(2002, this)), cmdReset_(TextButton(2003, this)),
      pass_(hooks_.OpeningBusy)
{
    setObjectName(QStringLiteral("frmAlmRireki"));
    setWindowTitle(KindTitle());
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    auto* station = ValuePanel(this);
    station->setObjectName(QStringLiteral("sspnlKyokuban"));
    heading->addWidget(station, 6);
    auto* newer = ValuePanel(this, QStringLiteral("\u2190 ") + LoadText(2051));
    auto* older = ValuePanel(this, LoadText(2052) + QStringLiteral(" \u2192"));
    heading->addWidget(newer, 43);
    heading->addWidget(older, 43);
    heading->addStretch(8);
    layout->addLayout(heading);
    layout->addWidget(view_, 1);

    auto* details = new QHBoxLayout;
    auto* time = new QGroupBox(LoadText(2053), this);
    time->setObjectName(QStringLiteral("ssfrmErrTime"));
    (new QVBoxLayout(time))->addWidget(lblErrTime_);
    auto* message = new QGroupBox(this);
    message->setObjectName(QStringLiteral("ssfrmErrMes"));
    (new QVBoxLayout(message))->addWidget(lblErrMes_);
    for (QLabel* label : {lblErrTime_, lblErrMes_}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setMinimumHeight(48);
    }
    details->addWidget(time, 40);
    details->addWidget(message, 56);
    layout->addLayout(details);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdReset_);
    buttons->addWidget(cmdAlarmClear_);
    buttons->addWidget(cmdAllDataRead_);
    layout->addLayout(buttons);

    SetupStationGrid(*grid_, kCols);
    for (int c = 2; c <= kCols; ++c) {
        grid_->SetText(c, 0, QString::number(c - 1));
    }
    // The view's index counts from 0 and the grid's cells from 1, row 0 being the grid's header.
    connect(view_, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& at) { SelectCell(at.column() + 1, at.row() + 1); });
    connect(grid_.get(), &GridModel::ActiveCellChanged, this, &frmAlmRireki::SelectCell);
    // Up and Down stay with the grid to move the active cell; other keys are offered to the main
    // window's shortcuts, and one that is taken is swallowed.
    connect(view_, &GridView::KeyDown, this, [this](int key, Qt::KeyboardModifiers modifiers, bool* swallow) {
        if (key != Qt::Key_Up && key != Qt::Key_Down && hooks_.CommonKeyDown) {
            *swallow = hooks_.CommonKeyDown(key, modifiers);
        }
    });
    connect(cmdAllDataRead_, &QPushButton::clicked, this, &frmAlmRireki::BlockRead);
    connect(cmdAlarmClear_, &QPushButton::clicked, this, &frmAlmRireki::AlarmClear);
    connect(cmdReset_, &QPushButton::clicked, this, &frmAlmRireki::Reset);

    AlarmHistoryState().StationFlags = ConfiguredStationFlags();
    ShowRows(AlarmHistoryState().StationFlags);
    if (IsOnline()) {
        ReadAll(true);
    }
}

// Defined here, where GridModel is a complete type, as unique_ptr needs for deleting it. pass_ is
// the last member and is destroyed first, so its reads are cancelled while link_ and grid_ still
// exist.
frmAlmRireki::~frmAlmRireki() = default;

void frmAlmRireki::ReadAll(bool opening)
{
    // The history changes whole when the pass ends: what shows and is saved meanwhile
    // is the last pass's.
    auto pass = std::make_shared<AlarmHistoryPass>();
    // Both callbacks share ownership of the pass object, so its table lasts from the first step to
    // the copy at the end.
    pass_.Start(
        opening, KindTitle(), [this, pass] { return pass->Next(*link_); },
        [this, pass] {
            AlarmHistoryState().History = pass->Table();
            DispAlarmData();
        });
}

void frmAlmRireki::ShowRows(const StationFlagList& flags)
{
    shownRows_ = ShowStationRows(*grid_, flags, 2, kCols);
    for (int row = 1; row <= grid_->MaxRows(); ++row) {
        grid_->SetRowHeight(row, grid_->MaxTextRowHeight(row));
    }
    ShowDetails();
}

void frmAlmRireki::DispAlarmData()
{
    grid_->SetRedraw(false);
    const AlarmHistoryTable& history = AlarmHistoryState().History;
    for (int s = 0; s < kAlarmStations; ++s) {
        for (int e = 0; e < kAlarmEntries; ++e) {
            // Entry e of station s goes to column e + 2, row s + 1: entry 0 of station 3 lands in
            // column 2, row 4.
            grid_->SetText(e + 2, s + 1, AlarmCellText(history[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)]));
        }
    }
    grid_->SetRedraw(true);
    ShowDetails();
}

void frmAlmRireki::SelectCell(int col, int row)
{
    // A click on a station number leaves the cell selected before in place.
    if (col <= 1) {
        return;
    }
    detailCol_ = col;
    detailRow_ = row;
    ShowDetails();
}

void frmAlmRireki::ShowDetails()
{
    // The bounds are tested before the history is indexed: 0, 0 stands for no selection, while
    // column 9, row 32 reads entry 7 of station 31.
    const bool shown = detailCol_ >= 2 && detailCol_ <= kCols && detailRow_ >= 1 && detailRow_ <= kAlarmStations &&
                       !grid_->RowHidden(detailRow_);
    const std::optional<AlarmDetails> details =
        shown ? AlarmDetailsOf(AlarmHistoryState().History[static_cast<std::size_t>(detailRow_ - 1)]
                                                          [static_cast<std::size_t>(detailCol_ - 2)])
              : std::nullopt;
    lblErrTime_->setText(details ? details->Time : QString());
    lblErrMes_->setText(details ? details->Explanation : QString());
}

void frmAlmRireki::SetButton(bool online)
{
    // Going offline ends a running pass without its result, so the history stays as it was.
    if (!online) {
        pass_.Cancel();
    }
    const bool enabled = online && SystemData().ConfiguredCount > 0;
    for (QPushButton* button : {cmdAlarmClear_, cmdAllDataRead_, cmdReset_}) {
        button->setEnabled(enabled);
    }
}

void frmAlmRireki::Activated()
{
    AlarmHistoryState().StationFlags = ConfiguredStationFlags();
    ShowRows(AlarmHistoryState().StationFlags);
}

void frmAlmRireki::BlockRead()
{
    // Done offline too: rows shown by a loaded file's flags go back to those in AlarmHistoryState.
    ShowRows(AlarmHistoryState().StationFlags);
    if (IsOnline()) {
        ReadAll(false);
    }
}

void frmAlmRireki::AlarmClear()
{
    if (!IsOnline()) {
        return;
    }
    // Only a true answer starts a new read, which brings the history and the cells up to date
    // after the clearing.
    if (ClearAlarmHistoryAtRow(*grid_)) {
        ReadAll(false);
    }
}

void frmAlmRireki::Reset()
{
    if (IsOnline()) {
        ResetDriveAtRow(*grid_);
    }
}

bool frmAlmRireki::AlarmDataWrite(const QString& path)
{
    const AlarmHistoryRecord& state = AlarmHistoryState();
    if (!WriteAlarmHistoryFile(path, state.StationFlags, state.History)) {
        return false;
    }
    SetCaption(path);
    return true;
}

bool frmAlmRireki::AlarmDataRead(const QString& path)
{
    // The file's flags stay local and only decide which rows show; AlarmHistoryState keeps its
    // own, which the next Activated or BlockRead goes by.
    StationFlagList flags{};
    if (!ReadAlarmHistoryFile(path, flags, AlarmHistoryState().History)) {
        return false;
    }
    // The file's history is the one shown: a pass under way ends unused.
    pass_.Cancel();
    ShowRows(flags);
    DispAlarmData();
    SetCaption(path);
    return true;
}

void frmAlmRireki::SetCaption(const QString& path)
{
    setWindowTitle(KindTitle() + QLatin1Char(' ') + path);
}

void frmAlmRireki::keyPressEvent(QKeyEvent* event)
{
    if (hooks_.CommonKeyDown && hooks_.CommonKeyDown(event->key(), event->modifiers())) {
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmAlmRireki::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The column widths are set in twips. Together they take 0.06 + 8 x 0.107 = 0.916 of the
    // window's width.
    const double width = PixelsToTwips(QWidget::width(), grid_->Dpi());
    grid_->SetColumnWidth(1, width * 0.06);
    for (int c = 2; c <= kCols; ++c) {
        grid_->SetColumnWidth(c, width * 0.107);
    }
}
