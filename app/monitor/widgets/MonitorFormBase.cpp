/*
 * Runs the controls and the timer that the monitoring windows share, and leaves the data to the
 * derived window. User actions on a row end in ChangeStation or ItemChosen, followed by Refresh;
 * timer ticks go through TickNow to Tick and then ShowReadings. The start and hold flags belong to
 * the derived window's board and are reached by pointer. A timer interval of 0 means no
 * monitoring, which TickNow relies on, so code that stops the timer also sets the interval to 0.
 * The derived constructor must create rows and buttons before it calls OpenRows, and its
 * destructor must call DisconnectControls first.
 */
#include "app/monitor/widgets/MonitorFormBase.h"

#include "app/core/KeyCodes.h"
#include "app/core/MessageBox.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/widgets/ChildScrollArea.h"
#include "app/core/widgets/KeyShortcuts.h"
#include "app/link/LinkSession.h"
#include "app/link/widgets/SpinButton.h"
#include "app/link/widgets/WaitingLook.h"
#include "app/monitor/FileReport.h"
#include "app/monitor/MonitorStations.h"
#include "app/system/StationBox.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int kHoldCaption = 2000;
constexpr int kStartCaption = 2005;
constexpr int kStopCaption = 2029;
constexpr int kNextStation = -1;
constexpr int kPreviousStation = 1;

}  // namespace

// The flags are only stored by address and must not be read here: frmMater passes members of a
// board that is constructed after this base.
MonitorFormBase::MonitorFormBase(int interval, int title, bool& startFlag, bool& hold, QWidget* parent)
    : QWidget(parent), interval_(interval), title_(title), blnStartFlag_(&startFlag), blnHold_(&hold)
{
    setWindowTitle(LoadText(title_));
    tmrMonitor_ = new QTimer(this);
    tmrMonitor_->setObjectName(QStringLiteral("tmrMonitor"));
    tmrMonitor_->setInterval(0);
    // Never earlier than the interval: a tick's reads set the pace of the drives' line.
    tmrMonitor_->setTimerType(Qt::PreciseTimer);
    ConnectGatedTick(*tmrMonitor_, *this, tickGate_, [this] { TickNow(); });
    StartAgeChecks(*this, [this] { ShowReadings(); });
}

void MonitorFormBase::CreateRow(int row, QWidget* parent)
{
    const auto r = static_cast<std::size_t>(row);
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("txtKyokuNo%1").arg(row));
    box->setMaxLength(2);
    box->setAlignment(Qt::AlignCenter);
    box->installEventFilter(this);
    // editingFinished comes when the box loses the focus and also on Enter, so StationLeft can run
    // twice for one entry; its comparison with rowStation_ makes the second run harmless to the
    // row's station.
    connect(box, &QLineEdit::editingFinished, this, [this, row] { StationLeft(row); });
    txtKyokuNo_[r] = box;

    auto* spin = new SpinButton(QStringLiteral("spbKyokuban%1").arg(row), parent);
    connect(spin->Up(), &QToolButton::clicked, this, [this, row] { StepRow(row, kNextStation); });
    connect(spin->Down(), &QToolButton::clicked, this, [this, row] { StepRow(row, kPreviousStation); });
    spbKyokuban_[r] = spin;

    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("cboKoumoku%1").arg(row));
    list->setEditable(false);
    list->installEventFilter(this);
    // activated is sent for the user's choices and not for setCurrentIndex, so filling a list does
    // not come back as a choice.
    connect(list, &QComboBox::activated, this, [this, row](int index) {
        if (!blnLoading_) {
            ItemChosen(row, index);
            Refresh();
        }
    });
    cboKoumoku_[r] = list;
}

void MonitorFormBase::CreateButtons(QWidget* parent)
{
    sscmdPauseButton_ = new QPushButton(LoadText(kHoldCaption), parent);
    sscmdPauseButton_->setObjectName(QStringLiteral("sscmdPauseButton"));
    sscmdStartButton_ = new QPushButton(LoadText(kStartCaption), parent);
    sscmdStartButton_->setObjectName(QStringLiteral("sscmdStartButton"));
    for (QPushButton* button : {sscmdPauseButton_, sscmdStartButton_}) {
        button->installEventFilter(this);
    }
    connect(sscmdStartButton_, &QPushButton::clicked, this, &MonitorFormBase::PressStart);
    connect(sscmdPauseButton_, &QPushButton::clicked, this, &MonitorFormBase::PressHold);
}

// Must run while the derived part still exists. The base destructors delete the child controls
// later, and a signal or event sent then would reach handlers that call virtual methods the
// derived class no longer provides.
void MonitorFormBase::DisconnectControls()
{
    tmrMonitor_->stop();
    // findChildren searches all levels, so controls placed in a panel or a dial are found as well
    // as direct children.
    for (QObject* child : findChildren<QObject*>()) {
        disconnect(child, nullptr, this, nullptr);
        child->removeEventFilter(this);
    }
}

MonitorStationRows MonitorFormBase::Rows() const
{
    MonitorStationRows rows;
    for (std::size_t r = 0; r < kRows; ++r) {
        rows.txtKyokuNo[r] = txtKyokuNo_[r];
        rows.spbKyokuban[r] = spbKyokuban_[r];
        rows.cboKoumoku[r] = cboKoumoku_[r];
    }
    return rows;
}

MonitorStartControls MonitorFormBase::StartControls() const
{
    return {sscmdStartButton_, sscmdPauseButton_, tmrMonitor_, blnStartFlag_, blnHold_};
}

// Calls ChangeStation and Refresh, which are pure virtual here, so it belongs in the derived
// constructor and not in this base's.
void MonitorFormBase::OpenRows()
{
    // Derived windows can ask Loading() during the ChangeStation calls below to tell the first
    // fill from a user's change.
    blnLoading_ = true;
    for (std::size_t r = 0; r < kRows; ++r) {
        txtKyokuNo_[r]->setEnabled(false);
        cboKoumoku_[r]->setEnabled(false);
    }
    InitStationBoxes(Rows());
    for (int row = 0; row < kRows; ++row) {
        ShowStation(BoxStation(StationBox(row).text()), row);
    }
    for (std::size_t r = 0; r < kRows; ++r) {
        txtKyokuNo_[r]->setEnabled(true);
        cboKoumoku_[r]->setEnabled(true);
    }
    // The window opens in the stopped state whatever the flags held before: timer off, interval 0,
    // neither started nor held.
    tmrMonitor_->stop();
    tmrMonitor_->setInterval(0);
    *blnHold_ = false;
    *blnStartFlag_ = false;
    blnLoading_ = false;
    Refresh();
}

// Entries are replaced only when their number or one of their names differs, so the frequent calls
// from Refresh do not clear and refill an unchanged list. The selection is set in either case.
bool MonitorFormBase::ShowItems(int row, const std::vector<MonitorComboEntry>& items, int selected)
{
    QComboBox& list = ItemList(row);
    // Neither the refill nor the new index may be announced as a change made by the user.
    const QSignalBlocker block(list);
    bool same = list.count() == static_cast<int>(items.size());
    for (int i = 0; same && i < list.count(); ++i) {
        same = list.itemText(i) == items[static_cast<std::size_t>(i)].Name;
    }
    if (!same) {
        list.clear();
        for (const MonitorComboEntry& item : items) {
            list.addItem(item.Name, item.ItemNo);
        }
    }
    list.setCurrentIndex(selected);
    return !same;
}

void MonitorFormBase::ShowStation(int station, int row)
{
    // Recorded before ChangeStation runs: should the box be left again meanwhile, StationLeft
    // finds the station already current and does not start a second change.
    rowStation_[static_cast<std::size_t>(row)] = station;
    ChangeStation(station, row);
}

// Takes over what was typed. The checked text is written back to the box, and the row changes only
// for a result other than -1 that differs from the station it shows. Refresh runs in every case.
void MonitorFormBase::StationLeft(int row)
{
    QString text = StationBox(row).text();
    const int station = ValidateStationBox(text);
    StationBox(row).setText(text);
    if (station != -1 && station != rowStation_[static_cast<std::size_t>(row)]) {
        ShowStation(station, row);
    }
    Refresh();
}

void MonitorFormBase::StepRow(int row, int direction)
{
    // Typed text is taken over first, so the step starts from it: with 3 shown and 5 typed, the
    // row goes to station 5 and is then stepped from there.
    StationLeft(row);
    StepStation(StationBox(row), direction);
    // Unlike StationLeft this does not compare with the old station, so the row is set up again
    // even when the step left the number as it was.
    ShowStation(BoxStation(StationBox(row).text()), row);
    Refresh();
}

void MonitorFormBase::PressStart()
{
    // With no station configured there is nothing to monitor and the press is ignored.
    if (SystemData().ConfiguredCount == 0) {
        return;
    }
    if (*blnStartFlag_) {
        *blnStartFlag_ = false;
        sscmdStartButton_->setText(LoadText(kStartCaption));
        tmrMonitor_->stop();
        // The interval is cleared after stop(): a timer still running with interval 0 would fire
        // without pause.
        tmrMonitor_->setInterval(0);
        sscmdPauseButton_->setEnabled(false);
        *blnHold_ = false;
        SetHoldButtonLook(*sscmdPauseButton_, false);
    } else {
        *blnStartFlag_ = true;
        // Rows are prepared before the timer starts, so the first tick finds them ready.
        StartRows();
        sscmdStartButton_->setText(LoadText(kStopCaption));
        sscmdPauseButton_->setEnabled(true);
        tmrMonitor_->setInterval(interval_);
        tmrMonitor_->start();
    }
    Refresh();
}

// Only the flag and the button's look change. The timer keeps running and ticks go on while held.
void MonitorFormBase::PressHold()
{
    *blnHold_ = !*blnHold_;
    SetHoldButtonLook(*sscmdPauseButton_, *blnHold_);
}

void MonitorFormBase::EnableStart(bool enabled)
{
    SetMonitorStartEnabled(StartControls(), enabled);
}

bool MonitorFormBase::LoadFile(const QString& path)
{
    const int error = ReadFile(path);
    // Shown before the error is reported, so the window already matches the board while the
    // message is open, whether or not the file could be read.
    Refresh();
    if (error != 0) {
        ReportFileError(error);
        return false;
    }
    setWindowTitle(LoadText(title_) + QLatin1Char(' ') + path);
    // Loading neither starts nor stops monitoring; a running one shows live values again.
    TickNow();
    return true;
}

bool MonitorFormBase::SaveFile(const QString& path)
{
    if (const int error = WriteFile(path); error != 0) {
        ReportFileError(error);
        return false;
    }
    setWindowTitle(LoadText(title_) + QLatin1Char(' ') + path);
    return true;
}

// Resumes what Deactivate paused: the start flag survives inactivity, so a started window gets its
// interval and timer back. When not ONLINE, the start controls are disabled instead.
void MonitorFormBase::Activate()
{
    active_ = true;
    EnableStationControls(Rows());
    if (LinkSession().OnlineFlag == 0) {
        SetMonitorStartEnabled(StartControls(), false);
    } else if (*blnStartFlag_) {
        tmrMonitor_->setInterval(interval_);
        tmrMonitor_->start();
    }
}

// The start flag is left alone; it is how Activate knows that monitoring should go on.
void MonitorFormBase::Deactivate()
{
    active_ = false;
    tmrMonitor_->stop();
    tmrMonitor_->setInterval(0);
}

void MonitorFormBase::TickNow()
{
    // A tick whose reads are still running (a message box of a read lets events
    // through) is not overtaken by the next.
    if (ticking_ || tmrMonitor_->interval() == 0 || LinkSession().OnlineFlag == 0) {
        return;
    }
    // A box's event loop runs the timer: the box (the polling's report of a silent
    // station among them) is answered before the drives are asked again.
    if (MessageBoxes().blnMsgBox == -1) {
        return;
    }
    // Set around both the reads and the display, because events handled during either could bring
    // the timer back in here.
    ticking_ = true;
    ++ticks_;
    Tick();
    ShowReadings();
    ticking_ = false;
}

void MonitorFormBase::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    auto* sub = SubWindowOf(*this);
    if (event->type() == QEvent::ParentChange && sub != nullptr) {
        // As the child of an MDI area the window follows its subwindow's state. The unique
        // connection keeps a repeated parent change from calling the handler twice, and Qt
        // supports that only for member functions, not for lambdas.
        connect(sub, &QMdiSubWindow::windowStateChanged, this, &MonitorFormBase::SubWindowStateChanged,
                Qt::UniqueConnection);
    } else if (event->type() == QEvent::ActivationChange && sub == nullptr) {
        // Without a subwindow the window's own activation counts. active_ filters out notices that
        // bring no change, so the timer is not restarted for them.
        if (isActiveWindow() && !active_) {
            Activate();
        } else if (!isActiveWindow() && active_) {
            Deactivate();
        }
    }
}

void MonitorFormBase::SubWindowStateChanged(Qt::WindowStates before, Qt::WindowStates now)
{
    // The signal also comes for minimising and maximising; only a change of the active bit matters
    // here.
    if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive)) {
        Activate();
    } else if (!now.testFlag(Qt::WindowActive) && before.testFlag(Qt::WindowActive)) {
        Deactivate();
    }
}

// Installed on the controls so that the window sees their keys first. Returning true keeps a key
// used as a shortcut from reaching the control.
bool MonitorFormBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (FormKeyDown(key->key(), key->modifiers())) {
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        for (int row = 0; row < kRows; ++row) {
            if (watched == txtKyokuNo_[static_cast<std::size_t>(row)]) {
                // Put off until the focus event is done: the filter runs before the box handles
                // the event, and the box's own handling could undo a selection made now.
                QTimer::singleShot(0, &StationBox(row), &QLineEdit::selectAll);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool MonitorFormBase::FormKeyDown(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // The shortcuts belong to the top-level window. If that is no ShortcutHost, the key goes on to
    // the control.
    auto* host = dynamic_cast<ShortcutHost*>(window());
    if (host == nullptr) {
        return false;
    }
    const int code = ClassicKeyCode(qtKey, modifiers);
    int key = code;
    CommonKeyDown(key, ShiftState(modifiers), *host);
    // CommonKeyDown reports a used key by setting it to 0. A key that has no classic code is 0
    // from the start, so the original code is checked too, or such keys would be swallowed.
    return key == 0 && code != 0;
}
