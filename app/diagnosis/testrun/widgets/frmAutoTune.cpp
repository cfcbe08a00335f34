/*
 * Takes the current station through an offline auto-tuning, from the test of its motor data to the
 * end of the run. TuneActivate prepares the window with FWD and REV off, Check turns them on once
 * no refusal is left, and Start sends the run command and opens the progress box. From then on
 * ShowProgress copies the state of progress_ to the panels, until ProgressClosed puts the window
 * back to rest. run_ is shared with the progress and carries the stop of the run: while that stop
 * is outstanding, no new tuning starts.
 */
#include "app/diagnosis/testrun/widgets/frmAutoTune.h"

#include "app/core/KeyCodes.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/ModelFiles.h"
#include "app/core/StationSeries.h"
#include "app/core/StringTable.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/widgets/KeyShortcuts.h"
#include "app/link/widgets/WaitingLook.h"
#include "app/diagnosis/testrun/TestDriveMonitor.h"
#include "app/diagnosis/testrun/TuneRules.h"
#include "app/diagnosis/testrun/widgets/frmAutoTuning.h"
#include "app/link/ResultCodes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// Milliseconds per frame of the motor drawing, so about 16 frames a second (1000 / 63).
constexpr int kAnimationInterval = 63;
constexpr int kSysMsgText = 1000;
constexpr int kSysMsgMissing = 100;
constexpr int kSysMsgRefused = 101;

QLabel* Panel(QWidget* parent)
{
    auto* panel = new QLabel(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    panel->setMinimumWidth(90);
    return panel;
}

}  // namespace

frmAutoTune::frmAutoTune(std::shared_ptr<TestRunLink> link, AutoTuneHooks hooks, QWidget* parent)
    : QWidget(parent), link_(std::move(link)), hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("frmAutoTune"));
    BuildControls();
    animation_ = new QTimer(this);
    animation_->setInterval(kAnimationInterval);
    connect(animation_, &QTimer::timeout, this, &frmAutoTune::OnAnimationTick);
    // The timer draws only during a tuning, so the resting frame has to be set here once.
    imgMotor_->setPixmap(motorFrames_.Frame(frame_));
}

frmAutoTune::~frmAutoTune() = default;

// Read anew at each call, so a change of the current station shows at once. Start copies it to a
// local, to keep one station for the whole run.
int frmAutoTune::Station() const
{
    return SystemData().CurrentStation;
}

int frmAutoTune::Series() const
{
    return StationSeries(Station());
}

// Grid rows from the top: notes and steps, model name, pictures beside the motor data, stages,
// buttons. Row 5 and column 1 hold no widget of their own and take the spare space.
void frmAutoTune::BuildControls()
{
    auto* grid = new QGridLayout(this);
    auto* notes = new QVBoxLayout;
    auto* warning = new QLabel(LoadText(4070), this);
    warning->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    notes->addWidget(warning);
    notes->addWidget(new QLabel(LoadText(4071), this));
    auto* steps = new QGroupBox(LoadText(4073), this);
    auto* stepsLayout = new QVBoxLayout(steps);
    const int texts[] = {4074, 4076, 4077, 4078};
    for (int i = 0; i < 4; ++i) {
        stepsLayout->addWidget(new QLabel(QStringLiteral("%1. ").arg(i + 1) + LoadText(texts[i]), steps));
    }
    notes->addWidget(steps);
    grid->addLayout(notes, 0, 0, 1, 3);

    auto* names = new QHBoxLayout;
    names->addWidget(new QLabel(LoadText(4083), this));
    invType_ = new QLabel(this);
    names->addWidget(invType_, 1);
    grid->addLayout(names, 1, 0, 1, 3);
    imgInv_ = new QLabel(this);
    imgMotor_ = new QLabel(this);
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(imgInv_, 0, Qt::AlignBottom);
    pictures->addWidget(imgMotor_, 0, Qt::AlignBottom);
    pictures->addStretch(1);
    grid->addLayout(pictures, 2, 0, 1, 2);

    auto* motor = new QGroupBox(LoadText(4080), this);
    auto* motorLayout = new QGridLayout(motor);
    const QString units[] = {QStringLiteral("kW"), QStringLiteral("P"), LoadText(4102)};
    for (int i = 0; i < 3; ++i) {
        panels_[i] = Panel(motor);
        motorLayout->addWidget(new QLabel(units[i], motor), i, 0);
        motorLayout->addWidget(panels_[i], i, 1);
    }
    rotates_ = new QLabel(LoadText(4101), motor);
    rotates_->setStyleSheet(QStringLiteral("color: red"));
    rotates_->hide();
    motorLayout->addWidget(rotates_, 3, 0, 1, 2);
    grid->addWidget(motor, 2, 2);

    auto* stages = new QGroupBox(LoadText(4079), this);
    auto* stagesLayout = new QHBoxLayout(stages);
    for (int i = 0; i < 3; ++i) {
        gauges_[i] = new QLabel(QString::number(i + 1), stages);
        gauges_[i]->setFrameStyle(QFrame::Panel | QFrame::Raised);
        gauges_[i]->setAlignment(Qt::AlignCenter);
        gauges_[i]->setMinimumSize(80, 24);
        gauges_[i]->setAutoFillBackground(true);
        // A hidden gauge keeps its place, so the stages appear one after another without moving
        // the others.
        QSizePolicy keep = gauges_[i]->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        gauges_[i]->setSizePolicy(keep);
        gauges_[i]->hide();
        stagesLayout->addWidget(gauges_[i]);
    }
    grid->addWidget(stages, 3, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    cmdKakunin_ = new QPushButton(LoadText(4088), this);
    cmdDrive_[0] = new QPushButton(LoadText(4085), this);
    cmdDrive_[1] = new QPushButton(LoadText(4086), this);
    for (QPushButton* button : {cmdKakunin_, cmdDrive_[0], cmdDrive_[1]}) {
        // A push button takes Enter only as a default or auto-default button; with this off, Enter
        // cannot start the motor.
        button->setAutoDefault(false);
        button->setMinimumHeight(32);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    grid->addLayout(buttons, 4, 0, 1, 3);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(1, 1);
    connect(cmdKakunin_, &QPushButton::clicked, this, &frmAutoTune::Check);
    connect(cmdDrive_[0], &QPushButton::clicked, this, [this] { Start(0); });
    connect(cmdDrive_[1], &QPushButton::clicked, this, [this] { Start(1); });
}

QString frmAutoTune::PanelText(int index) const
{
    return panels_[index]->text();
}

// Asks isHidden and not isVisible, since isVisible is also false while the window itself is not on
// screen.
bool frmAutoTune::RotatesNoteShown() const
{
    return !rotates_->isHidden();
}

bool frmAutoTune::MotorTurning() const
{
    return animation_->isActive();
}

void frmAutoTune::DispParameter()
{
    const TuneDisplay shown = DisplayFor(StationTuneValues(Station()), Series());
    panels_[0]->setText(shown.Capacity);
    panels_[1]->setText(shown.Poles);
    panels_[2]->setText(shown.Pr96);
    rotates_->setVisible(shown.Rotates);
    // Set here alone: a Pr.96 changed elsewhere alters what a typed key does only after the next
    // DispParameter.
    keyStop_ = shown.Rotates;
}

void frmAutoTune::SetInverterType()
{
    invType_->setText(MakeStationModelText(Station()));
}

// Sets Check and the two drive buttons separately. A null run_, before the first tuning, counts as
// free.
void frmAutoTune::SetDriveButton(bool check, bool drive, bool)
{
    // No tuning starts while the stop of the last one is outstanding.
    const bool free = !run_ || !run_->Outstanding();
    cmdKakunin_->setEnabled(check);
    cmdDrive_[0]->setEnabled(drive && free);
    cmdDrive_[1]->setEnabled(drive && free);
    // Each call also halts the motor drawing, so Start must call this before it starts the
    // animation.
    animation_->stop();
}

void frmAutoTune::TuneActivate()
{
    QString suffix;
    // The suffix is handed out here and picks the drive picture below, so this call has to come
    // first.
    invType_->setText(MakeStationModelText(Station(), &suffix));
    DispParameter();
    for (QLabel* gauge : gauges_) {
        gauge->hide();
    }
    const int series = Series();
    imgInv_->setPixmap(DrivePixmap(DrivePictureFor(series, suffix).Picture));
    // A series that cannot tune leaves with all three buttons off and without a report of missing
    // parameters.
    if (TuningUnsupported(series)) {
        SetDriveButton(false, false, false);
        return;
    }
    SetDriveButton(link_->Online(), false, false);
    // Set by a Start whose command the drive took. It spares one activation the report below and
    // is then spent, so the next activation reports again.
    if (justStarted_) {
        justStarted_ = false;
        return;
    }
    if (link_->Online() && !IsTuningReady(StationTuneValues(Station()), series)) {
        ShowSystemMessage(kSysMsgMissing, ReportMissingTuningParams(StationTuneValues(Station()), series));
    }
}

// Lets the user edit the parameters, then judges the station by what it holds afterwards. The
// panels and the refusals are worked out after the dialog returns, because it may have changed the
// values.
void frmAutoTune::Check()
{
    if (hooks_.ShowParameterDialog) {
        hooks_.ShowParameterDialog();
    }
    DispParameter();
    const std::vector<TuneRefusal> refusals = TuningRefusals(StationTuneValues(Station()), Series());
    const bool ready = refusals.empty();
    // The stage marks of the last tuning go only when a new one can start; after a refusal they
    // stay.
    if (ready) {
        for (QLabel* gauge : gauges_) {
            gauge->hide();
        }
    }
    // Check stays on after a refusal, so the user can correct the values and test again.
    SetDriveButton(true, ready, false);
    if (!ready) {
        ShowSystemMessage(kSysMsgRefused, ExplainTuningRefusals(refusals, MakeStationModelText(Station())));
    }
}

// Starts a tuning: index 1 runs in reverse, 0 forward. Readiness is tested again because the
// values may have changed since Check, and an open box or an outstanding stop also ends the call,
// without a message. On success it returns while the tuning is still running; the box carries on
// from there.
void frmAutoTune::Start(int index)
{
    const int station = Station();
    if (!IsTuningReady(StationTuneValues(station), Series()) || box_ != nullptr || (run_ && run_->Outstanding())) {
        return;
    }
    SetDriveButton(false, false, true);
    // Held before the command goes out. The failure branch below gives it back itself, as no box
    // will open to do so.
    HoldPolling(true);
    const std::uint32_t result = link_->SendRunCommand(station, index == 1 ? kRunReverse : kRunForward);
    gauges_[0]->show();
    if (result != kResultOk) {
        justStarted_ = false;
        // The stop is created only if ReportFailedStart calls this function. It is kept in run_,
        // so one that stays outstanding blocks the next Start.
        ReportFailedStart(station, result, [this, station]() -> RunStop& {
            run_ = RunStop::Start(link_, station);
            return *run_;
        });
        HoldPolling(false);
        return;
    }
    justStarted_ = true;
    run_ = RunStop::Start(link_, station);
    // Set before the timer starts, since each animation tick reads it for the sense of rotation.
    direction_ = index;
    animation_->start();
    // The box keeps a reference to this object, so it may be replaced only when no box is open;
    // the box_ test at the top sees to that. run_ must exist by now, as the progress shares it.
    progress_ = std::make_unique<TuneProgress>(link_, station, run_);
    // A refused stop is told before its box opens, a retry taken in any box's event loop:
    // the polling and the motor follow at once. The run may outlive this window.
    run_->SetFailureHook([window = QPointer<frmAutoTune>(this)](bool) {
        if (window) {
            window->ShowProgress();
        }
    });
    ShowProgress();
    // After ShowProgress, so that stage 1 is green from the start whatever the progress says of
    // it; the next ShowProgress colours it by its stage.
    gauges_[0]->setStyleSheet(QStringLiteral("background: #00FF00"));
    box_ = new frmAutoTuning(*progress_, [this] { ShowProgress(); }, this);
    // The box deletes itself once closed, so box_ must be cleared in ProgressClosed and not used
    // after it.
    box_->setAttribute(Qt::WA_DeleteOnClose);
    connect(box_, &QDialog::finished, this, &frmAutoTune::ProgressClosed);
    // open() is modal to the window but returns at once, unlike exec().
    box_->open();
}

// Needs progress_, so it is called only from Start on. It may be called any number of times: it
// stops the drawing and releases the polling, but never starts or holds them again.
void frmAutoTune::ShowProgress()
{
    const TuneProgress& progress = *progress_;
    // With no text yet, the panel keeps the value DispParameter put there.
    if (!progress.Pr96Text().isEmpty()) {
        panels_[2]->setText(progress.Pr96Text());
    }
    ShowWaiting(*panels_[2], progress.Pr96Waiting());
    for (int i = 0; i < 3; ++i) {
        const TuneProgress::Stage stage = progress.Stages()[static_cast<std::size_t>(i)];
        // Skipped, not hidden: a gauge already shown, such as the first one from Start, stays on
        // screen.
        if (stage == TuneProgress::Stage::Hidden) {
            continue;
        }
        gauges_[i]->show();
        gauges_[i]->setStyleSheet(stage == TuneProgress::Stage::Green ? QStringLiteral("background: #00FF00")
                                                                      : QStringLiteral("background: #FF0000"));
    }
    if (!progress.Animating()) {
        animation_->stop();
    }
    if (!progress.HoldsPolling()) {
        HoldPolling(false);
    }
}

// Passes only changes to the hook. When ShowProgress has released the polling already, the release
// in ProgressClosed ends at this test and the main window is not told twice.
void frmAutoTune::HoldPolling(bool hold)
{
    if (hold == pollingHeld_) {
        return;
    }
    pollingHeld_ = hold;
    if (hooks_.EnablePolling) {
        hooks_.EnablePolling(!hold);
    }
}

void frmAutoTune::ProgressClosed()
{
    box_ = nullptr;
    ShowWaiting(*panels_[2], false);
    animation_->stop();
    HoldPolling(false);
    // Only Check comes back; FWD and REV wait for it to find the station ready again.
    cmdKakunin_->setEnabled(true);
    if (progress_) {
        // Last, so the window is already at rest when the message appears.
        progress_->ShowEndMessage();
    }
}

void frmAutoTune::StopAction()
{
    animation_->stop();
    // The drive is stopped first; the interruption is told only once it took the stop.
    if (link_->Online()) {
        // A stop still outstanding is sent again for the station its run was started on; otherwise
        // a new one is made for the current station.
        if (!run_ || !run_->Outstanding()) {
            run_ = RunStop::Start(link_, Station());
        }
        // A refused stop leaves the buttons as they are and tells of no interruption.
        if (run_->Send() != kResultOk) {
            return;
        }
    }
    ShowSystemMessage(kSysMsgText, LoadText(4099));
    for (QLabel* gauge : gauges_) {
        gauge->setFrameStyle(QFrame::Panel | QFrame::Plain);
        gauge->setLineWidth(0);
    }
    cmdDrive_[0]->setEnabled(true);
    cmdDrive_[1]->setEnabled(true);
    cmdKakunin_->setEnabled(true);
    rotates_->hide();
    if (hooks_.EnableStationSelector) {
        hooks_.EnableStationSelector(true);
    }
}

void frmAutoTune::OnAnimationTick()
{
    // The run state handed on is 1 for FWD (direction_ 0) and 2 for REV, which sets the order of
    // the frames.
    frame_ = NextMotorFrame(frame_, direction_ == 0 ? 1 : 2);
    imgMotor_->setPixmap(motorFrames_.Frame(frame_));
}

// Shortcuts come first, then the stop by a typed character. Enter gives a control character and an
// arrow key gives no text, so both go on to QWidget.
void frmAutoTune::keyPressEvent(QKeyEvent* event)
{
    if (auto* host = dynamic_cast<ShortcutHost*>(window())) {
        const int code = ClassicKeyCode(event->key(), event->modifiers());
        int taken = code;
        CommonKeyDown(taken, ShiftState(event->modifiers()), *host);
        // CommonKeyDown sets the code to 0 when it took the key. A key whose code was 0 from the
        // start proves nothing, hence the test of both.
        if (code != 0 && taken == 0) {
            return;
        }
    }
    const QString text = event->text();
    if (keyStop_ && text.size() == 1 && text.at(0).isPrint()) {
        StopAction();
        return;
    }
    QWidget::keyPressEvent(event);
}
