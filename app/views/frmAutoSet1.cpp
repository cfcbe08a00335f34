/*
 * Runs the answer grid and its two pictures, and hands the answers over on Confirm. Activation or
 * a station change displays the stored answers through ShowBasicSettings; edits are checked row by
 * row when the cursor leaves a row, and button rows open dialogs that use the window as their
 * view. Working answers sit in the shared BasicEdit and SensorEdit buffers, filled once by the
 * constructor. Definitions must match the current station before anything is displayed, and
 * display work is bracketed by the busy and ready signals.
 */
#include "app/views/frmAutoSet1.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/KeyCodes.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/ReferenceData.h"
#include "app/core/ReferenceRows.h"
#include "app/core/StationSeries.h"
#include "app/core/StringTable.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/widgets/CenterForm.h"
#include "app/core/widgets/ChildScrollArea.h"
#include "app/core/widgets/KeyShortcuts.h"
#include "app/params/KeyFilters.h"
#include "app/params/ListCommands.h"
#include "app/params/ListIdentity.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "app/views/BasicChoices.h"
#include "app/views/BasicConfirm.h"
#include "app/views/BasicDiagram.h"
#include "app/views/BasicRowCheck.h"
#include "app/views/SensorChoice.h"
#include "app/views/frmHaisenlen.h"
#include "app/views/frmInvUnten.h"
#include "app/views/frmMotor.h"
#include "app/views/frmSensor.h"
#include "app/views/frmUnit.h"
#include "app/views/frmYotoselect.h"
#include "grid/view/GridView.h"
#include "platform/Units.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include <memory>

namespace {

constexpr int kRows = 13;
constexpr int kAnswerColumn = 2;
constexpr int kButtonColumn = 3;
constexpr int kControlRow = 7;
constexpr int kNoStationMessage = 17;

// Confirm's questions answered by the window.
class WindowConfirmHost : public BasicConfirmHost {
public:
    // The hooks are kept by reference, so the host may not outlive the window. Confirm creates it
    // as a local for one call.
    WindowConfirmHost(std::function<bool(int)> validate, const BasicSettingsHooks& hooks)
        : validate_(std::move(validate)), hooks_(hooks)
    {
    }
    bool ValidateRow(int row) override { return validate_(row); }
    // The flag is -1 from the end of frmAutoSet2's constructor until its destructor sets it to 0.
    [[nodiscard]] bool SecondWindowOpen() const override { return Params().BasicListLoaded == -1; }
    void Recalculate() override
    {
        if (hooks_.RecalculateSecond) {
            hooks_.RecalculateSecond();
        }
    }
    void ShowSecondWindow() override
    {
        if (hooks_.ShowSecondWindow) {
            hooks_.ShowSecondWindow();
        }
    }

private:
    std::function<bool(int)> validate_;
    const BasicSettingsHooks& hooks_;
};

// The dialog of a button row.
std::unique_ptr<QDialog> DialogOf(int row, BasicSettingsView& view, QWidget* parent)
{
    switch (row) {
    case 1:
        return std::make_unique<frmMotor>(view, parent);
    case 7:
        return std::make_unique<frmInvUnten>(view, parent);
    case 11:
        return std::make_unique<frmUnit>(view, parent);
    case 12:
        return std::make_unique<frmYotoselect>(view, parent);
    case 13:
        return std::make_unique<frmHaisenlen>(view, parent);
    default:
        // Rows answered by typing have no dialog; ClickButton returns quietly on null.
        return nullptr;
    }
}

// Reads the motor from the edit buffer and not from the stored answers, so a motor just chosen
// counts before Confirm. Without a valid station position the result is false, which also keeps -1
// from being used as an index.
bool IpmMotorOn37()
{
    const int position = StationIndex();
    if (position < 0 || GetStationModelCode(SystemData().CurrentStation) != 37) {
        return false;
    }
    const std::uint8_t motor = SystemData().BasicEdit[static_cast<std::size_t>(position)].ApplyMotor;
    return motor == 5 || motor == 6;
}

}  // namespace

frmAutoSet1::frmAutoSet1(BasicSettingsHooks hooks, QWidget* parent)
    : QWidget(parent), hooks_(std::move(hooks)), view_(new GridView(grid_, this)), picYoto_(new BasicDiagram(this)),
      picGrf_(new SpeedGraph(this)), picTyuui_(new QLabel(this)), lblTyuui_(new QLabel(this)),
      cmdKakutei_(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmAutoSet1"));
    // With -1 recorded as the shown station, the first Activate finds a difference and displays
    // the answers even if the definitions already match.
    Params().BasicSettingsStation = -1;
    // Busy from here until the constructor's last statement sets -1 again.
    SetUiReady(0);
    setProperty("Tag", QString::number(WkBasicSettings1));
    setWindowTitle(References().WindowTable.at(WkBasicSettings1).Title);
    view_->setObjectName(QStringLiteral("vaspdAuto"));
    picTyuui_->setObjectName(QStringLiteral("picTyuui"));
    lblTyuui_->setObjectName(QStringLiteral("lblTyuui"));
    cmdKakutei_->setObjectName(QStringLiteral("cmdKakutei"));
    picTyuui_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    lblTyuui_->setWordWrap(true);
    SetupBasicGrid();
    if (ListMatchesStation(WkBasicSettings1, SystemData().CurrentStation) != -1) {
        LoadModelDefinitions(WkBasicSettings1);
    }
    // Fills the edit buffers for each configured position, not just the current one, so changing
    // station needs no further copy. The loop stops at the shorter of the two arrays it tests.
    for (std::size_t i = 0; i < SystemData().StationParams.size() && i < SystemData().BasicEdit.size(); ++i) {
        SystemData().BasicEdit[i] = SystemData().StationParams[i].Basic;
        SystemData().SensorEdit[i] = SystemData().StationParams[i].Sensor;
    }
    picYoto_->SetModelText(MakeStationModelText(SystemData().CurrentStation));
    picYoto_->SetMotorText(LoadText(1087));

    connect(view_, &GridView::LeaveCell, this, &frmAutoSet1::OnLeaveCell);
    connect(view_, &GridView::KeyPress, this, &frmAutoSet1::OnKeyPress);
    // Swallowing the key keeps the grid from acting on one that a shared shortcut has already
    // used.
    connect(view_, &GridView::KeyDown, this, [this](int qtKey, Qt::KeyboardModifiers modifiers, bool* swallow) {
        *swallow = FormKeyDown(qtKey, modifiers);
    });
    connect(view_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // A click that the row check kept from moving selects nothing.
        if (index.row() + 1 == grid_.ActiveRow()) {
            SelectBasicRow(index.row() + 1);
        }
    });
    connect(view_, &GridView::ButtonClicked, this, [this](int col, int row) {
        if (col == kButtonColumn) {
            ClickButton(row);
        }
    });
    connect(cmdKakutei_, &QPushButton::clicked, this, [this] { (void)Confirm(); });
    // A click on either picture gives the focus back to the grid, so typing goes on there.
    for (LogicalPicture* picture : {static_cast<LogicalPicture*>(picYoto_), static_cast<LogicalPicture*>(picGrf_)}) {
        connect(picture, &LogicalPicture::FocusTaken, view_, [this] { view_->setFocus(); });
    }
    view_->installEventFilter(this);
    cmdKakutei_->installEventFilter(this);
    connect(SystemData().Changes.get(), &SystemDataChanges::CurrentStationChanged, this, [this] {
        // Only the active child window follows at once. One in the background catches up through
        // Activate, which compares the station with the one last recorded.
        if (const auto* sub = SubWindowOf(*this);
            sub != nullptr && sub->mdiArea() != nullptr && sub->mdiArea()->activeSubWindow() == sub) {
            FollowStation();
        }
    });
    resize(TwipsToPixels(12000), TwipsToPixels(7500));
    SetUiReady(-1);
}

void frmAutoSet1::SetupBasicGrid()
{
    lblTyuui_->setText(LoadText(1086));
    cmdKakutei_->setText(LoadText(236));
    GridLook look = grid_.Look();
    look.HeaderBack = QColor(0, 0, 255);
    look.HeaderFore = Qt::white;
    look.HorizontalLines = false;
    look.RowHeaders = false;
    look.WholeRowSelection = true;
    grid_.SetLook(look);
    grid_.SetMaxCols(3);
    grid_.SetMaxRows(kRows);
    grid_.SetText(1, 0, LoadText(1071));
    grid_.SetText(2, 0, LoadText(1072));
    grid_.SetText(3, 0, QStringLiteral(" "));
    CellFormat item;
    item.Type = CellType::Static;
    item.Wrap = true;
    grid_.SetColumnFormat(1, item);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (int row = 1; row <= kRows; ++row) {
        // The item captions are consecutive strings: row 1 takes 1073 and row 13 takes 1085.
        grid_.SetText(1, row, LoadText(1072 + row));
        CellFormat answer;
        CellFormat unit;
        unit.Type = CellType::Static;
        // Answers chosen in a dialog are static text with a button beside them. The others are
        // typed, right-aligned and limited to six characters, and their third column shows the
        // unit.
        if (IsBasicDialogRow(row)) {
            answer.Type = CellType::Static;
            unit.Type = CellType::Button;
            unit.ButtonText = LoadText(1017);
        } else {
            answer.Horizontal = HAlign::Right;
            answer.EditLength = 6;
        }
        grid_.SetFormat(kAnswerColumn, row, answer);
        grid_.SetFormat(kButtonColumn, row, unit);
        grid_.SetText(kButtonColumn, row, unit.Type == CellType::Button ? QString() : BasicSettingUnit(row));
    }
    grid_.SelectRows(1, 1);
    grid_.SetActiveCell(kButtonColumn, 1);
}

void frmAutoSet1::SelectBasicRow(int row)
{
    grid_.SelectRows(row, row);
    // The active cell goes where the row can be answered: on the button of a dialog row, otherwise
    // on the answer. Clicking an item's caption therefore still leads to a usable cell.
    grid_.SetActiveCell(IsBasicDialogRow(row) ? kButtonColumn : kAnswerColumn, row);
}

void frmAutoSet1::SetModelLabel(const QString& text)
{
    picYoto_->SetModelText(text);
}

void frmAutoSet1::SetDiagram(int index)
{
    picYoto_->SetPicture(index);
}

void frmAutoSet1::SetLabel(BasicLabel label, const QString& text)
{
    // The three labels of the speed curve belong to the graph; the rest go to the drive diagram.
    switch (label) {
    case BasicLabel::Speed:
    case BasicLabel::AccelTime:
    case BasicLabel::DecelTime:
        picGrf_->SetLabel(label, text);
        break;
    default:
        picYoto_->SetLabel(label, text);
        break;
    }
}

void frmAutoSet1::ShowUnitPicture(bool shown)
{
    picYoto_->ShowUnit(shown);
}

void frmAutoSet1::ShowApplicationPicture(int resource)
{
    picYoto_->SetApplicationPicture(resource);
}

void frmAutoSet1::SetUiReady(int ready)
{
    if (hooks_.SetUiReady) {
        hooks_.SetUiReady(ready);
    }
}

void frmAutoSet1::Activate()
{
    const int station = SystemData().CurrentStation;
    // Displays again when the definitions belong to another model or the station differs from the
    // one recorded here. Coming back to an unchanged station only moves the focus, so the grid
    // text stays as it was.
    if (ListMatchesStation(WkBasicSettings1, station) != -1 || station != Params().BasicSettingsStation) {
        Params().BasicSettingsStation = station;
        ShowForStation();
        ValidateFilledRows();
    }
    view_->setFocus();
}

// Leaves the recorded station alone and does not check the rows. After a move from station 0 to 1,
// the next Activate still sees 0 recorded and therefore displays and checks station 1.
void frmAutoSet1::FollowStation()
{
    ShowForStation();
}

void frmAutoSet1::ShowForStation()
{
    if (SystemData().ConfiguredCount == 0) {
        // Cleared before closing, because close() leads to closeEvent and its question about
        // modified data.
        SystemData().ListModified = 0;
        // Inside the MDI area the frame has to be closed; closing only this widget would leave an
        // empty sub-window.
        if (auto* sub = SubWindowOf(*this)) {
            sub->close();
        } else {
            close();
        }
        return;
    }
    SetUiReady(0);
    // A station without a position gets a message and no display, but the ready signal below is
    // still sent.
    const int position = StationIndex();
    if (position < 0) {
        ShowMessage(kNoStationMessage);
    } else {
        // The station may have changed model since the last load, and the display relies on
        // matching definitions.
        if (ListMatchesStation(WkBasicSettings1, SystemData().CurrentStation) != -1) {
            LoadModelDefinitions(WkBasicSettings1);
        }
        ShowBasicSettings(*this, 0, SystemData().StationParams[static_cast<std::size_t>(position)]);
    }
    SetUiReady(-1);
}

// Runs the check for its effects on the display and ignores the result, so a stored answer that is
// out of range neither blocks the window nor opens an editor. Empty answers are skipped.
void frmAutoSet1::ValidateFilledRows()
{
    for (int row = 1; row <= grid_.MaxRows(); ++row) {
        const QString text = grid_.Text(kAnswerColumn, row);
        if (!text.isEmpty()) {
            (void)ValidateBasicRow(*this, row, text, false);
        }
    }
}

// True only for an accepted answer. Out of range also reopens the editor on the cell; other
// refusals return false without doing so.
bool frmAutoSet1::CheckRow(int row)
{
    const BasicRowResult result = ValidateBasicRow(*this, row, grid_.Text(kAnswerColumn, row));
    if (result == BasicRowResult::OutOfRange) {
        grid_.SetActiveCell(kAnswerColumn, row);
        // The grid counts from 1 and the Qt model from 0, so row 4, column 2 is index(3, 1).
        view_->edit(grid_.index(row - 1, kAnswerColumn - 1));
    }
    return result == BasicRowResult::Accepted;
}

bool frmAutoSet1::Confirm()
{
    WindowConfirmHost host(
        [this](int row) {
            // Moves to the row first, so that a refused answer is the active one when Confirm
            // stops.
            grid_.SetActiveCell(kAnswerColumn, row);
            return CheckRow(row);
        },
        hooks_);
    return ConfirmBasicSettings(host);
}

void frmAutoSet1::ClickButton(int row)
{
    // A click is ignored without a station position, on a cell that is no button, and on a locked
    // button.
    if (StationIndex() < 0 || grid_.Format(kButtonColumn, row).Type != CellType::Button ||
        grid_.Format(kButtonColumn, row).Locked) {
        return;
    }
    // On model code 37 with motor 5 or 6 the control dialog stays closed, so that answer cannot be
    // changed here.
    if (row == kControlRow && IpmMotorOn37()) {
        return;
    }
    std::unique_ptr<QDialog> dialog = DialogOf(row, *this, this);
    if (!dialog) {
        return;
    }
    CenterForm(*dialog);
    const int answer = dialog->exec();
    // The dialog is destroyed before the grid is updated and before the sensor dialog may open, so
    // the two are never up together.
    dialog.reset();
    // Whatever the motor dialog returned, the control answer is written again from the edit
    // buffer, because its caption must agree with what the buffer now holds.
    if (row == 1) {
        grid_.SetActiveCell(kAnswerColumn, kControlRow);
        const int position = StationIndex();
        if (position >= 0) {
            // Captioned by the series, as the display and the running system dialog do, so
            // that the dialog finds its option again on models whose code is not the series.
            grid_.SetText(kAnswerColumn, kControlRow,
                          ControlText(StationSeries(SystemData().CurrentStation),
                                      SystemData().BasicEdit[static_cast<std::size_t>(position)]));
        }
    } else if (row == kControlRow && answer == QDialog::Accepted && SensorDialogFollows()) {
        // Reached only after the control dialog was accepted and SensorDialogFollows() agreed;
        // cancelling the control dialog skips it.
        frmSensor sensor(this);
        sensor.exec();
    }
    // The new answer may wrap onto more or fewer lines than the old one.
    grid_.SetRowHeight(row, grid_.MaxTextRowHeight(row));
}

void frmAutoSet1::OnLeaveCell(int col, int row, int newCol, int newRow, bool* cancel)
{
    // An answer is checked only when the cursor leaves its row for another grid row. From (2, 4)
    // to (2, 5) row 4 is checked; from (2, 4) to (3, 4) it is not, and neither is leaving the grid
    // with newRow at 0 or below.
    if (col == kAnswerColumn && newRow > 0 && newRow != row) {
        const QString text = grid_.Text(kAnswerColumn, row);
        // An empty answer may be left; its label in the picture is cleared so that no old value
        // stays visible.
        if (text.isEmpty()) {
            ClearBasicRowLabel(*this, row);
        } else if (!CheckRow(row)) {
            *cancel = true;
            // Returns before the selection below, so the highlight stays on the refused row.
            return;
        }
    }
    if (newCol > 0 && newRow > 0) {
        SelectBasicRow(newRow);
    }
}

void frmAutoSet1::OnKeyPress(int* key)
{
    // Only rows with a typed answer need the numeric filter; on button rows the key passes
    // unchanged.
    if (grid_.Format(kButtonColumn, grid_.ActiveRow()).Type != CellType::Button) {
        FilterNumericKeyAscii(*key);
    }
}

bool frmAutoSet1::FormKeyDown(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // The shortcuts act on the top-level window. Shown on its own, this window finds no host there
    // and leaves the key to normal handling.
    auto* host = dynamic_cast<ShortcutHost*>(window());
    if (host == nullptr) {
        return false;
    }
    const int code = ClassicKeyCode(qtKey, modifiers);
    int key = code;
    CommonKeyDown(key, ShiftState(modifiers), *host);
    // CommonKeyDown sets the key to 0 when it uses it. Testing the original code as well keeps a
    // key that had no classic code, and so began as 0, from counting as used.
    return key == 0 && code != 0;
}

bool frmAutoSet1::eventFilter(QObject* watched, QEvent* event)
{
    // With the focus on the Confirm button, keys do not pass through the grid's KeyDown signal, so
    // the shortcuts are tried here. Returning true stops the button from seeing a key that was
    // used.
    if (watched == cmdKakutei_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return FormKeyDown(key->key(), key->modifiers());
    }
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Keys reach the view itself only while no cell is being edited.
        const bool sideways = key == Qt::Key_Left || key == Qt::Key_Right;
        // Left and Right would leave the one usable cell of the row, and Up on the first row or
        // Down on the last has nowhere to go, so these keys are dropped.
        if (sideways || (key == Qt::Key_Up && grid_.ActiveRow() == 1) ||
            (key == Qt::Key_Down && grid_.ActiveRow() == grid_.MaxRows())) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmAutoSet1::LayoutBasicSettings1()
{
    const int w = width();
    const int h = height();
    // The pictures take 45 per cent of the width but never less than 3960 twips. At 1100 pixels
    // wide that is 495, and the column starts at 1100 - 495 - 11 = 594, as long as both twip
    // minimums are smaller.
    const int pw = std::max(TwipsToPixels(3960), w * 45 / 100);
    const int x = std::max(w - pw - w / 100, TwipsToPixels(2000));
    // Both heights follow from the width by fixed proportions: 495 wide gives 315 for the diagram
    // and, rounded down, 185 for the graph.
    picYoto_->setGeometry(x, h / 100, pw, pw * 2520 / 3960);
    picGrf_->setGeometry(x, picYoto_->geometry().bottom() + 1, pw, pw * 1476 / 3936);
    picTyuui_->setGeometry(w / 200, h / 100, 32, 32);
    lblTyuui_->setGeometry(picTyuui_->geometry().right() + 4, h / 100, std::max(0, x - picTyuui_->width() - 8), 48);
    const int top = picTyuui_->y() + std::max(picTyuui_->height(), lblTyuui_->height()) + TwipsToPixels(50);
    const int gridWidth = std::max(0, x - w / 200 - TwipsToPixels(350));
    view_->setGeometry(w / 200, top, gridWidth, std::max(0, h - top - h / 100));
    // Holds back repainting while the columns and rows change size; it must be switched on again
    // below.
    grid_.SetRedraw(false);
    // The columns share what the frame and a vertical scroll bar leave, so the grid
    // never scrolls sideways and every item reads from its first letter.
    const int inner = gridWidth - 2 * view_->frameWidth() -
                      view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_);
    // Column widths are set in twips, so the free pixels are converted first. The shares 0.42,
    // 0.42 and 0.16 add up to the whole.
    const double twips = PixelsToTwips(std::max(0, inner), grid_.Dpi());
    grid_.SetColumnWidth(1, twips * 0.42);
    grid_.SetColumnWidth(2, twips * 0.42);
    grid_.SetColumnWidth(3, twips * 0.16);
    // Row heights come after the column widths, because the width decides where the text wraps.
    for (int row = 1; row <= grid_.MaxRows(); ++row) {
        grid_.SetRowHeight(row, grid_.MaxTextRowHeight(row));
    }
    grid_.SetRedraw(true);
    // The horizontal bar is hidden, so the user could not undo a leftover sideways offset.
    view_->horizontalScrollBar()->setValue(0);
    const int buttonHeight = TwipsToPixels(500);
    // The button ends flush with the diagram. QRect::right() is the last pixel inside, one less
    // than x plus width, hence the + 1.
    cmdKakutei_->setGeometry(picYoto_->geometry().right() - TwipsToPixels(1500) + 1,
                             picGrf_->geometry().bottom() + TwipsToPixels(200), TwipsToPixels(1500), buttonHeight);
}

void frmAutoSet1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutBasicSettings1();
}

void frmAutoSet1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    auto* sub = SubWindowOf(*this);
    if (event->type() == QEvent::ParentChange && sub != nullptr) {
        // The window is put into its MDI frame after construction, so the connection is made on
        // the parent change. UniqueConnection keeps a repeated change from calling Activate twice;
        // it needs the member function pointer, as Qt cannot compare lambdas.
        connect(sub, &QMdiSubWindow::aboutToActivate, this, &frmAutoSet1::Activate, Qt::UniqueConnection);
    } else if (event->type() == QEvent::ActivationChange && sub == nullptr && isActiveWindow()) {
        // Without an MDI frame, gaining activation as a plain window does the same job.
        Activate();
    }
}

void frmAutoSet1::closeEvent(QCloseEvent* event)
{
    // True means the window must stay open, so the close event is refused.
    if (ConfirmCloseModified(windowTitle(), hooks_.FileSave)) {
        event->ignore();
        return;
    }
    event->accept();
}

std::vector<QWidget*> frmAutoSet1::PrintedPictures() const
{
    return {picYoto_, picGrf_};
}
