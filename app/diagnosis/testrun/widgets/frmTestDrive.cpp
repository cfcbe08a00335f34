/*
 * Jogs the motor of one station by hand and shows its frequency, current and voltage. Key and
 * mouse events of the controls pass through eventFilter, which hands them to jog_; jog_ reaches
 * back to the entry and the buttons through the hooks set in the constructor. jog_ also keeps the
 * station and series of the last SetupTestDrive, which the reads and the monitor go by even if the
 * current station has moved on. The monitor timer reads the drive and switches the animation
 * timer, which only draws. The jog is stopped whenever the focus, the station or the window itself
 * goes away.
 */
#include "app/diagnosis/testrun/widgets/frmTestDrive.h"

#include "app/core/KeyCodes.h"
#include "app/core/MessageBox.h"
#include "app/core/ModelFiles.h"
#include "app/core/StationSeries.h"
#include "app/core/StringTable.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataChanges.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/widgets/KeyShortcuts.h"
#include "app/diagnosis/testrun/TestDriveEntry.h"
#include "app/diagnosis/testrun/TestDriveMonitor.h"
#include "app/diagnosis/testrun/TuneRules.h"
#include "app/link/ResultCodes.h"
#include "app/link/widgets/WaitingLook.h"
#include "app/params/KeyFilters.h"
#include "modelfile/SeriesCodes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace {

constexpr int kAnimationInterval = 63;

QLabel* Panel(QWidget* parent)
{
    auto* panel = new QLabel(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panel->setMinimumWidth(110);
    return panel;
}

bool IsJogKey(int key)
{
    return key == Qt::Key_F5 || key == Qt::Key_F6;
}

// The window is compared separately, as isAncestorOf is false for the widget itself. It is also
// false across windows, so a dialog opened from here counts as outside.
bool Within(const QWidget* widget, const QWidget* window)
{
    return widget != nullptr && (widget == window || window->isAncestorOf(widget));
}

}  // namespace

frmTestDrive::frmTestDrive(std::shared_ptr<TestRunLink> link, QWidget* parent)
    : QWidget(parent), link_(std::move(link)), jog_(TestDriveJog::Create(link_))
{
    setObjectName(QStringLiteral("frmTestDrive"));
    // The hooks and SetupTestDrive below work on the controls, so these have to exist first.
    BuildControls();
    JogHooks hooks;
    hooks.EntryText = [this] { return txt_TstDrv_Seteiti_->text(); };
    hooks.SetEntryText = [this](const QString& text) { txt_TstDrv_Seteiti_->setText(text); };
    hooks.FocusEntry = [this] { txt_TstDrv_Seteiti_->setFocus(); };
    // The spin buttons follow the JOG buttons here; the entry stays open for typing.
    hooks.EnableJog = [this](bool enabled) {
        jogFwd_->setEnabled(enabled);
        jogRev_->setEnabled(enabled);
        spinUp_->setEnabled(enabled);
        spinDown_->setEnabled(enabled);
    };
    hooks.StartFailed = [this] {
        for (QPushButton* button : {jogFwd_, jogRev_}) {
            button->setDown(false);
            // Drawn at once, without waiting for the event loop to come round.
            button->repaint();
        }
    };
    jog_->SetHooks(std::move(hooks));
    jog_->SetKeyGate(HeldKeyGate(QGuiApplication::styleHints()->keyboardAutoRepeatRate()));
    // Left idle here; it runs from the first SetMonitorInterval with a positive interval.
    tmrMonitor_ = new QTimer(this);
    ConnectGatedTick(*tmrMonitor_, *this, monitorGate_, [this] { OnMonitorTick(); });
    StartAgeChecks(*this, [this] { ShowAges(); });
    tmr_TstDrv_Moter_ = new QTimer(this);
    tmr_TstDrv_Moter_->setInterval(kAnimationInterval);
    connect(tmr_TstDrv_Moter_, &QTimer::timeout, this, &frmTestDrive::OnAnimationTick);
    // The signal tells of focus moves in the whole program, so FocusChanged has to pick out those
    // that leave this window.
    connect(qApp, &QApplication::focusChanged, this, &frmTestDrive::FocusChanged);
    // Another station chosen while a jog runs: the jog stops first, on its own station.
    connect(SystemData().Changes.get(), &SystemDataChanges::CurrentStationChanged, this, [this] {
        jog_->StopJog();
        StopAnimation();
    });
    // Shows "0" if the drive does not answer. The result tells whether it was asked at all, which
    // lets the first SetInverterType skip a second read.
    readAtOpening_ = SetupTestDrive(QStringLiteral("0"));
    ShowFrame(1);
}

frmTestDrive::~frmTestDrive()
{
    jog_->StopJog();
    // The jog may outlive the window (a stop still outstanding): it no longer reaches it.
    jog_->SetHooks({});
}

// Builds the controls, with the monitor box to the right in column 3 beside rows 0 to 4. Labels
// whose text depends on the series or the station are left empty for SetupTestDrive to fill.
void frmTestDrive::BuildControls()
{
    auto* grid = new QGridLayout(this);
    auto* method = new QGroupBox(LoadText(4000), this);
    auto* methodLayout = new QVBoxLayout(method);
    lblHzSet_ = new QLabel(method);
    methodLayout->addWidget(lblHzSet_);
    methodLayout->addWidget(new QLabel(LoadText(4002), method));
    auto* warning = new QLabel(LoadText(4003) + QLatin1Char(' ') + LoadText(4004), method);
    warning->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    methodLayout->addWidget(warning);
    methodLayout->addWidget(new QLabel(LoadText(4005), method));
    lblPrMtr2_ = new QLabel(method);
    methodLayout->addWidget(lblPrMtr2_);
    auto* note = new QLabel(LoadText(4028), method);
    note->setWordWrap(true);
    methodLayout->addWidget(note);
    grid->addWidget(method, 0, 0, 1, 3);

    auto* invLabel = new QLabel(LoadText(4007), this);
    lblInvType_ = new QLabel(this);
    auto* names = new QHBoxLayout;
    names->addWidget(invLabel);
    names->addWidget(lblInvType_, 1);
    grid->addLayout(names, 1, 0, 1, 3);
    imgInv_ = new QLabel(this);
    imgMotor_ = new QLabel(this);
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(imgInv_, 0, Qt::AlignBottom);
    pictures->addWidget(imgMotor_, 0, Qt::AlignBottom);
    pictures->addStretch(1);
    grid->addLayout(pictures, 2, 0, 1, 3);

    lblSetting_ = new QLabel(this);
    txt_TstDrv_Seteiti_ = new QLineEdit(this);
    txt_TstDrv_Seteiti_->setObjectName(QStringLiteral("txt_TstDrv_Seteiti"));
    txt_TstDrv_Seteiti_->setMaxLength(kEntryMaxLength);
    txt_TstDrv_Seteiti_->setAlignment(Qt::AlignRight);
    lblSetting_->setBuddy(txt_TstDrv_Seteiti_);
    spinUp_ = new QToolButton(this);
    spinUp_->setArrowType(Qt::UpArrow);
    spinDown_ = new QToolButton(this);
    spinDown_->setArrowType(Qt::DownArrow);
    lblSetFHz_ = new QLabel(this);
    auto* spin = new QVBoxLayout;
    spin->setSpacing(0);
    spin->addWidget(spinUp_);
    spin->addWidget(spinDown_);
    auto* entry = new QHBoxLayout;
    entry->addWidget(lblSetting_);
    entry->addWidget(txt_TstDrv_Seteiti_);
    entry->addLayout(spin);
    entry->addWidget(lblSetFHz_);
    entry->addStretch(1);
    grid->addLayout(entry, 3, 0, 1, 3);
    connect(spinUp_, &QToolButton::clicked, this, [this] { Spin(true); });
    connect(spinDown_, &QToolButton::clicked, this, [this] { Spin(false); });

    jogFwd_ = new QPushButton(LoadText(4014), this);
    jogFwd_->setObjectName(QStringLiteral("Command1_0"));
    jogRev_ = new QPushButton(LoadText(4015), this);
    jogRev_->setObjectName(QStringLiteral("Command1_1"));
    for (QPushButton* button : {jogFwd_, jogRev_}) {
        button->setMinimumHeight(40);
        // Keeps Enter from pressing a JOG button; the keys that jog go through KeyDown.
        button->setAutoDefault(false);
    }
    grid->addWidget(jogFwd_, 4, 0);
    grid->addWidget(jogRev_, 4, 1);

    auto* monitor = new QGroupBox(LoadText(4021), this);
    auto* monitorLayout = new QGridLayout(monitor);
    for (int i = 0; i < 3; ++i) {
        captions_[i] = new QLabel(monitor);
        panels_[i] = Panel(monitor);
        units_[i] = new QLabel(monitor);
        monitorLayout->addWidget(captions_[i], i, 0);
        monitorLayout->addWidget(panels_[i], i, 1);
        monitorLayout->addWidget(units_[i], i, 2);
    }
    grid->addWidget(monitor, 0, 3, 5, 1, Qt::AlignTop);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(5, 1);

    // Runs last, since it reaches only the controls that exist by now. One added further down
    // would get its keys past the jog.
    for (QWidget* control : findChildren<QWidget*>()) {
        control->installEventFilter(this);
    }
}

// Takes over the current station: labels, units and an empty entry, then the set frequency from
// the drive. failedText goes into the entry when the read fails. The result is that of
// ReadSetFrequency.
bool frmTestDrive::SetupTestDrive(const QString& failedText)
{
    const int station = SystemData().CurrentStation;
    const int series = StationSeries(station);
    const bool p3 = series == kSeriesP3;
    // Must come before the read at the end, which takes its station from jog_.
    jog_->SetUp(station, series);
    lblInvType_->setText(MakeStationModelText(station));
    lblHzSet_->setText(LoadText(p3 ? 4029 : 4001));
    lblPrMtr2_->setText(LoadText(4006));
    captions_[0]->setText(LoadText(p3 ? 4030 : 4008));
    captions_[1]->setText(LoadText(4010));
    captions_[2]->setText(LoadText(4009));
    lblSetting_->setText(LoadText(p3 ? 4032 : 4020));
    units_[0]->setText(p3 ? QStringLiteral("r/min") : QStringLiteral("Hz"));
    units_[1]->setText(QStringLiteral("A"));
    units_[2]->setText(QStringLiteral("V"));
    // The readings of the station shown before must not stand under the new name.
    ClearPanels();
    txt_TstDrv_Seteiti_->clear();
    // A unit to begin with; a successful read replaces it with the one the drive reports.
    lblSetFHz_->setText(p3 ? QStringLiteral("r/min") : QStringLiteral("Hz"));
    return ReadSetFrequency(failedText);
}

// Returns whether the drive was asked, not whether it answered. Offline or for an excluded station
// it gives false and leaves the entry alone; a failed read gives true, with failedText in the
// entry.
bool frmTestDrive::ReadSetFrequency(const QString& failedText)
{
    const int station = jog_->Station();
    if (link_->Excluded(station) || !link_->Online()) {
        return false;
    }
    FrequencyReading reading;
    if (link_->ReadFrequency(station, reading) != kResultOk) {
        txt_TstDrv_Seteiti_->setText(failedText);
        return true;
    }
    txt_TstDrv_Seteiti_->setText(reading.text);
    lblSetFHz_->setText(reading.unitText);
    return true;
}

void frmTestDrive::SetDriveButton(bool enabled)
{
    // Only ever lowers the flag: enabled false makes the next SetInverterType set up anew, while
    // enabled true does not claim a setup that never took place.
    setUp_ = setUp_ && enabled;
    // While a stop is outstanding the JOG buttons stay off.
    const bool jog = enabled && !jog_->StopOutstanding();
    spinUp_->setEnabled(enabled);
    spinDown_->setEnabled(enabled);
    jogFwd_->setEnabled(jog);
    jogRev_->setEnabled(jog);
    ClearPanels();
    // If the motor does turn, the next monitor tick starts the drawing again.
    StopAnimation();
}

// Fits the picture, the parameter note and the reverse button to the drive. It mixes the current
// station with the series in jog_, so jog_ must already be set up for that station.
void frmTestDrive::N300_check()
{
    const int station = SystemData().CurrentStation;
    QString suffix;
    lblInvType_->setText(MakeStationModelText(station, &suffix));
    const DrivePicture picture = DrivePictureFor(jog_->Series(), suffix);
    imgInv_->setPixmap(DrivePixmap(picture.Picture));
    // Three cases: no value keeps the note as it is, true shows text 4011, false text 4006.
    if (picture.CheckPr63) {
        lblPrMtr2_->setText(LoadText(*picture.CheckPr63 ? 4011 : 4006));
    }
    // The reverse button below depends on the drive, so without a link it stays as it was.
    if (link_->Excluded(station) || !link_->Online()) {
        txt_TstDrv_Seteiti_->setFocus();
        return;
    }
    const int series = jog_->Series();
    // On these two series reverse is allowed only when the word read at 00B0 is 9999. A failed
    // read leaves the button unchanged.
    if (series == kSeriesN3 || series == kSeriesM3J) {
        QString word;
        if (link_->ReadE2Rom(station, QStringLiteral("00B0"), word) == kResultOk) {
            jogRev_->setEnabled(word == QLatin1String("9999") && !jog_->StopOutstanding());
        }
    } else {
        jogRev_->setEnabled(!jog_->StopOutstanding());
    }
}

// Sets the window up for the current station unless that is done already. Both the station number
// and its series count, so the same station with another series is set up again.
void frmTestDrive::SetInverterType()
{
    const int station = SystemData().CurrentStation;
    const bool asOpened = station == jog_->Station() && StationSeries(station) == jog_->Series();
    if (setUp_ && asOpened) {
        return;
    }
    // The constructor's read is used once. Opened online, the first call finds the flag true and
    // skips the setup; opened offline, the flag is false and the setup runs here. exchange comes
    // first in the test, so the flag falls even when the station has changed meanwhile.
    if (!(std::exchange(readAtOpening_, false) && asOpened)) {
        (void)SetupTestDrive(QString());
    }
    N300_check();
    setUp_ = true;
}

// Zero or less stops the timer. Passing 0 on to QTimer would instead fire it on each pass of the
// event loop.
void frmTestDrive::SetMonitorInterval(int milliseconds)
{
    if (milliseconds > 0) {
        tmrMonitor_->start(milliseconds);
    } else {
        tmrMonitor_->stop();
    }
}

QString frmTestDrive::PanelText(int index) const
{
    return panels_[index]->text();
}

// Changes the entry text only; nothing is sent to the drive here. The limit depends on the unit
// label, so a unit changed by a read changes the range too.
void frmTestDrive::Spin(bool up)
{
    const QString text = SpinEntry(txt_TstDrv_Seteiti_->text(), up, jog_->Step(), jog_->Decimals(),
                                   SpinLimit(lblSetFHz_->text(), jog_->Series()));
    txt_TstDrv_Seteiti_->setText(text);
    txt_TstDrv_Seteiti_->repaint();
}

void frmTestDrive::OnMonitorTick()
{
    // A box's event loop runs this timer: the box is answered before the drive is
    // asked again.
    if (MessageBoxes().blnMsgBox == -1) {
        return;
    }
    const MonitorTick tick = RunMonitorTick(*link_, StationSeries(jog_->Station()), *jog_, monitorTurn_);
    // A skipped tick brings no readings: texts, ages and the drawing stay as they are.
    if (tick.Skipped) {
        return;
    }
    // In the order of the panel rows, which SetupTestDrive labels by the same indexes.
    const MonitorPanel* shown[3] = {&tick.Frequency, &tick.Current, &tick.Voltage};
    for (int i = 0; i < 3; ++i) {
        // A reading without a text leaves the last value standing; its age then shows that it is
        // old.
        if (shown[i]->Text) {
            panels_[i]->setText(*shown[i]->Text);
        }
        if (shown[i]->Unit) {
            units_[i]->setText(*shown[i]->Unit);
        }
    }
    TakeReadingAges(tick, ages_);
    ShowAges();
    // Three cases again: turning starts the drawing, at rest stops it, and an unknown state
    // changes nothing.
    if (tick.Turning && *tick.Turning) {
        // start() on a running timer begins its interval anew, which would hold back the next
        // frame.
        if (!tmr_TstDrv_Moter_->isActive()) {
            tmr_TstDrv_Moter_->start();
        }
    } else if (tick.Turning) {
        StopAnimation();
    }
    if (tick.EntryFormatChanged) {
        const QString text = ReformatEntry(txt_TstDrv_Seteiti_->text(), jog_->Decimals());
        // Written only when it differs, so that the cursor and selection of a user who is typing
        // are left alone.
        if (text != txt_TstDrv_Seteiti_->text()) {
            txt_TstDrv_Seteiti_->setText(text);
            txt_TstDrv_Seteiti_->selectAll();
        }
    }
}

// Text and age are cleared together; otherwise an empty panel could be shown faded for a reading
// that is gone.
void frmTestDrive::ClearPanels()
{
    for (std::size_t i = 0; i < ages_.size(); ++i) {
        panels_[i]->clear();
        ages_[i].Clear();
    }
    ShowAges();
}

// Called after each reading and also by the age checks, so a value fades even when no tick comes
// to renew it.
void frmTestDrive::ShowAges()
{
    for (std::size_t i = 0; i < ages_.size(); ++i) {
        ShowWaiting(*panels_[i], ages_[i].Overdue(kMonitorInterval));
    }
}

void frmTestDrive::OnAnimationTick()
{
    if (!link_->Online()) {
        return;
    }
    // Without the monitor nothing would notice the motor coming to rest, so the drawing ends with
    // this last frame.
    if (!tmrMonitor_->isActive()) {
        tmr_TstDrv_Moter_->stop();
    }
    ShowFrame(NextMotorFrame(frame_, link_->RunState(jog_->Station())));
}

void frmTestDrive::ShowFrame(int frame)
{
    // A motor at rest keeps its frame: nothing is drawn again.
    if (frame == frame_) {
        return;
    }
    frame_ = frame;
    imgMotor_->setPixmap(motorFrames_.Frame(frame));
}

void frmTestDrive::StopAnimation()
{
    tmr_TstDrv_Moter_->stop();
}

// Sets up only for another station or series, but sets the monitor each time, because Deactivated
// stops it. Offline the interval is 0, which keeps it off.
void frmTestDrive::Activated()
{
    const int station = SystemData().CurrentStation;
    if (StationSeries(station) != jog_->Series() || station != jog_->Station()) {
        SetInverterType();
    }
    SetMonitorInterval(link_->Online() ? kMonitorInterval : 0);
}

void frmTestDrive::Deactivated()
{
    // With both flags down, the next SetInverterType reads the set frequency again even for the
    // same station.
    readAtOpening_ = false;
    setUp_ = false;
    jog_->StopJog();
    tmrMonitor_->stop();
    StopAnimation();
}

void frmTestDrive::FocusChanged(QWidget* old, QWidget* now)
{
    // A modal box, another child window or another program took the focus.
    if (Within(old, this) && !Within(now, this)) {
        jog_->StopJog();
        StopAnimation();
    }
}

void frmTestDrive::closeEvent(QCloseEvent* event)
{
    // A closed widget need not be destroyed yet, so the jog and the timers are stopped here and
    // not left to the destructor.
    jog_->StopJog();
    StopAnimation();
    tmrMonitor_->stop();
    QWidget::closeEvent(event);
}

// Returns true when the key is used up and must not reach the control. Each press goes to the jog
// first, then to the shortcuts of the main window, and last to a JOG button that has the focus.
bool frmTestDrive::KeyDown(QObject* watched, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    // The jog's stop goes out first, before any shortcut (Alt+O) changes the line.
    jog_->HandleJogKey(true, key, modifiers, autoRepeat);
    if (auto* host = dynamic_cast<ShortcutHost*>(window())) {
        const int code = ClassicKeyCode(key, modifiers);
        int taken = code;
        CommonKeyDown(taken, ShiftState(modifiers), *host);
        // 0 after a nonzero code means that a shortcut took the key.
        if (code != 0 && taken == 0) {
            return true;
        }
    }
    if (watched == jogFwd_ || watched == jogRev_) {
        jog_->ButtonKeyDown(watched == jogFwd_ ? 0 : 1, key, autoRepeat);
        // Space is kept from the button, whose own handling would press it a second time beside
        // the jog.
        return key == Qt::Key_Space;
    }
    return false;
}

// Moves on to the FWD button once jog_ accepts the entry. With that button off the focus stays,
// and the text is trimmed and selected so that typing replaces it.
void frmTestDrive::EntryEnter()
{
    if (jog_->EnterPressed()) {
        if (jogFwd_->isEnabled()) {
            jogFwd_->setFocus();
        } else {
            txt_TstDrv_Seteiti_->setText(txt_TstDrv_Seteiti_->text().trimmed());
            txt_TstDrv_Seteiti_->selectAll();
        }
    }
}

void frmTestDrive::keyPressEvent(QKeyEvent* event)
{
    // The jog keys of a control were taken by the filter; other keys a control left
    // reach the window again, which at most repeats an idempotent stop.
    if (eventFilter(this, event)) {
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmTestDrive::keyReleaseEvent(QKeyEvent* event)
{
    (void)eventFilter(this, event);
    // Passed on whatever the filter says: the jog has had its release by then.
    QWidget::keyReleaseEvent(event);
}

// Routes the input: true ends an event here, false lets the control handle it as usual. The
// window's own key handlers call it with the window as watched, so the tests against this tell the
// two ways apart.
bool frmTestDrive::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (KeyDown(watched, key->key(), key->modifiers(), key->isAutoRepeat())) {
            return true;
        }
        if (watched != this && IsJogKey(key->key())) {
            return true;  // handled here; the window must not see it a second time
        }
        if (watched == txt_TstDrv_Seteiti_) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                EntryEnter();
                return true;
            }
            const QString text = key->text();
            // Only a single printable character is checked. Backspace (0x08) and Delete (0x7F)
            // fall outside the range and edit the text as usual.
            if (text.size() == 1 && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F) {
                int c = text.at(0).unicode();
                FilterNumericKeyAscii(c);
                // The filter sets a character it refuses to 0, and the key is then dropped.
                return c == 0;
            }
        }
        return false;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Before any return, so that letting go of a key reaches the jog whichever control has the
        // focus.
        jog_->HandleJogKey(false, key->key(), key->modifiers(), key->isAutoRepeat());
        if (watched == jogFwd_ || watched == jogRev_) {
            jog_->ButtonKeyUp(key->key(), key->isAutoRepeat());
            // The release of Space is kept back like its press, so the button never sees half of a
            // click.
            return key->key() == Qt::Key_Space || IsJogKey(key->key());
        }
        return watched != this && IsJogKey(key->key());
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if ((watched == jogFwd_ || watched == jogRev_) &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            auto* button = static_cast<QPushButton*>(watched);
            // A button that is off starts nothing; the event goes its usual way.
            if (!button->isEnabled()) {
                return false;
            }
            if (event->type() == QEvent::MouseButtonPress) {
                // The button is drawn down while the start waits for the drive; a
                // start that failed leaves it up.
                button->setDown(true);
                button->repaint();
                jog_->ButtonPressed(watched == jogFwd_ ? 0 : 1);
                // A start that failed ends the press here, or the button would draw itself down
                // again. With the jog running the press goes on to the button as usual.
                return jog_->RunningFlag() == 0;
            }
            // The button is drawn up before the stop waits for the drive.
            button->setDown(false);
            button->repaint();
            jog_->ButtonReleased();
        }
        return false;
    case QEvent::FocusIn:
        if (watched == txt_TstDrv_Seteiti_) {
            txt_TstDrv_Seteiti_->setText(txt_TstDrv_Seteiti_->text().trimmed());
            // Put off until the event loop runs again: when a click brought the focus, its mouse
            // press comes after this event and would clear the selection.
            QTimer::singleShot(0, txt_TstDrv_Seteiti_, &QLineEdit::selectAll);
        }
        return false;
    default:
        return false;
    }
}
