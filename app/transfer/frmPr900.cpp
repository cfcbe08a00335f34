/*
 * Runs the adjustment of a meter against a drive: the user enters a frequency and selects it,
 * starts a run, steps the scale up or down and finishes. The meter_ object holds the state and
 * talks to the drive, while this dialog passes actions to it and redraws from it in ShowState().
 * Selecting runs step by step in selecting_, and the other actions are ignored meanwhile. A 500 ms
 * timer reads the monitored value and ends bursts of scale steps.
 */
#include "app/transfer/frmPr900.h"

#include "app/core/MessageBox.h"
#include "app/core/StationSeries.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/widgets/CenterForm.h"
#include "app/link/DriveRuns.h"
#include "app/link/widgets/WaitingLook.h"
#include "app/params/KeyFilters.h"
#include "app/transfer/special/MeterLink.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int kTickMs = 500;
constexpr int kRepeatMs = 250;

int CurrentSeries()
{
    return StationSeries(SystemData().CurrentStation);
}

QLabel* Text(int number, QWidget* parent)
{
    auto* label = new QLabel(LoadText(number), parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

frmPr900::frmPr900(int paramNo, std::unique_ptr<MeterLink> link, QWidget* parent)
    : QDialog(parent), meter_(std::move(link), paramNo), selecting_(new HourglassPass(this))
{
    const int series = CurrentSeries();
    const MeterTexts texts = MeterTextsFor(paramNo, series);
    // Chosen before the widgets are built, as the name label shows it now and each tick reads by
    // its code.
    item_ = ChooseMeterItem(paramNo, series);
    setWindowTitle(LoadText(texts.Caption));
    setModal(true);
    auto* layout = new QGridLayout(this);

    auto* frequencyLabel = new QLabel(LoadText(texts.FrequencyLabel), this);
    frequency_ = new QLineEdit(this);
    frequency_->setAlignment(Qt::AlignRight);
    frequencyLabel->setBuddy(frequency_);
    select_ = new QPushButton(LoadText(1329), this);
    layout->addWidget(frequencyLabel, 0, 0);
    layout->addWidget(frequency_, 0, 1);
    layout->addWidget(new QLabel(texts.Unit, this), 0, 2);
    layout->addWidget(select_, 0, 3);

    name_ = new QLabel(item_.Name, this);
    value_ = new QLabel(this);
    value_->setFrameShape(QFrame::Box);
    value_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    unit_ = new QLabel(this);
    layout->addWidget(name_, 1, 0);
    layout->addWidget(value_, 1, 1);
    layout->addWidget(unit_, 1, 2);

    layout->addWidget(new QLabel(QStringLiteral("Running"), this), 2, 0);
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(LoadText(4085 + i), this);
        button->setCheckable(true);
        // The run, scale and finish buttons start disabled; ShowState() enables them once the
        // meter reports that it is loaded.
        button->setEnabled(false);
        connect(button, &QPushButton::clicked, this, [this, i] { Run(i); });
        run_[static_cast<std::size_t>(i)] = button;
        layout->addWidget(button, 2, 1 + i);
    }

    scale_ = new QLabel(QStringLiteral("Scale Adj."), this);
    layout->addWidget(scale_, 3, 0);
    for (int i = 0; i < 2; ++i) {
        auto* button = new QToolButton(this);
        button->setArrowType(i == 0 ? Qt::UpArrow : Qt::DownArrow);
        // A held arrow repeats its click every 250 ms, and each click is one scale step.
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(kRepeatMs);
        button->setAutoRepeatInterval(kRepeatMs);
        button->setEnabled(false);
        connect(button, &QToolButton::clicked, this, [this, i] { Step(i == 0); });
        spin_[static_cast<std::size_t>(i)] = button;
        layout->addWidget(button, 3, 1 + i);
    }

    finish_ = new QPushButton(LoadText(1324), this);
    finish_->setEnabled(false);
    cancel_ = new QPushButton(LoadText(2), this);
    layout->addWidget(finish_, 4, 2);
    layout->addWidget(cancel_, 4, 3);

    layout->addWidget(Text(1335, this), 5, 0, 1, 4);
    const std::array<int, 4> steps{texts.FullScale, 1337, texts.Checking, 1328};
    for (int s = 0; s < 4; ++s) {
        layout->addWidget(new QLabel(QStringLiteral("%1.").arg(s + 1), this), 6 + s, 0);
        layout->addWidget(Text(steps[static_cast<std::size_t>(s)], this), 6 + s, 1, 1, 3);
    }
    layout->addWidget(Text(1326, this), 10, 1, 1, 3);
    layout->addWidget(Text(1327, this), 11, 1, 1, 3);
    layout->addWidget(Text(1339, this), 12, 0);
    layout->addWidget(Text(texts.Attention, this), 12, 1, 1, 3);

    // Clears auto-default on all push buttons, so that Enter presses Select and not whichever
    // button last had the focus.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
    }
    select_->setDefault(true);
    connect(select_, &QPushButton::clicked, this, &frmPr900::Select);
    connect(finish_, &QPushButton::clicked, this, &frmPr900::Finish);
    connect(cancel_, &QPushButton::clicked, this, &frmPr900::reject);
    timer_ = new QTimer(this);
    timer_->setInterval(kTickMs);
    // Every tick ends a burst of steps; the read is let go by when the tick is late.
    connect(timer_, &QTimer::timeout, this, [this] { meter_.EndBurst(); });
    ConnectGatedTick(*timer_, *this, gate_, [this] { Tick(); });
    timer_->start();
    StartAgeChecks(*this, [this] { ShowAges(); });
    // The listener captures this dialog, so the destructor has to remove it before the object is
    // gone.
    runsListener_ = DriveRuns().Listen([this] { ShowState(); });
    // The filter goes on every child so that Ctrl+Up and Ctrl+Down work wherever the focus is. It
    // comes after the layout is complete, since widgets added later would not be covered.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
    CenterForm(*this);
}

frmPr900::~frmPr900()
{
    DriveRuns().Unlisten(runsListener_);
}

void frmPr900::Select()
{
    if (selecting_->Running()) {
        return;
    }
    QString text = frequency_->text();
    // True means that the entry was not taken: the focus returns to the field with its text
    // selected for retyping. Otherwise the text is written back, as BeginSelect() may have changed
    // it, and the steps begin.
    if (meter_.BeginSelect(text)) {
        frequency_->setFocus();
        frequency_->selectAll();
        return;
    }
    frequency_->setText(text);
    selecting_->Start([this] { return meter_.SelectStep(); }, [this] { ShowState(); });
}

void frmPr900::Run(int i)
{
    if (selecting_->Running()) {
        return;
    }
    meter_.Run(i == 1);
    // A click toggles a checkable button by itself, so its state is set again from the direction
    // the meter reports.
    ShowState();
}

void frmPr900::Step(bool up)
{
    if (selecting_->Running()) {
        return;
    }
    if (up) {
        meter_.StepUp();
    } else {
        meter_.StepDown();
    }
    ShowState();
}

void frmPr900::Finish()
{
    if (selecting_->Running()) {
        return;
    }
    // The meter decides whether the dialog may close. The state is redrawn in either case, because
    // a refusal leaves the dialog in use.
    const bool mayClose = meter_.Finish();
    ShowState();
    if (mayClose) {
        QDialog::accept();
    }
}

void frmPr900::reject()
{
    // The running selection is stopped first, so that none of its steps follows the cancel. Esc
    // arrives here too, and the dialog stays open when the meter refuses.
    selecting_->Cancel();
    const bool mayClose = meter_.Cancel();
    ShowState();
    if (mayClose) {
        QDialog::reject();
    }
}

// Closing the window cannot be refused, unlike Cancel. It calls done() directly because the
// dialog's own reject() could keep it open.
void frmPr900::closeEvent(QCloseEvent* event)
{
    selecting_->Cancel();
    meter_.Close();
    event->accept();
    QDialog::done(QDialog::Rejected);
}

void frmPr900::Tick()
{
    // A box's event loop runs this timer: the box (the polling's report of a silent
    // station among them) is answered before the drive is asked again.
    if (MessageBoxes().blnMsgBox == -1 || selecting_->Running()) {
        return;
    }
    QString text;
    QString unit;
    // A failed read keeps the last value and unit on display; the age check then shows whether
    // that value is overdue.
    if (meter_.ReadMonitor(item_.Code, text, unit, valueAge_)) {
        value_->setText(text);
        unit_->setText(unit);
    }
    ShowAges();
}

void frmPr900::ShowAges()
{
    ShowWaiting(*value_, valueAge_.Overdue(kTickMs));
}

void frmPr900::ShowState()
{
    const bool loaded = meter_.Loaded();
    for (QPushButton* button : run_) {
        // Running needs more than a loaded meter: both buttons are also disabled while the meter
        // reports a refused stop.
        button->setEnabled(loaded && !meter_.StopRefused());
    }
    for (QToolButton* button : spin_) {
        button->setEnabled(loaded);
    }
    finish_->setEnabled(loaded);
    for (int i = 0; i < 2; ++i) {
        // Direction 1 checks the first button and 2 the second; any other value leaves both
        // unchecked.
        run_[static_cast<std::size_t>(i)]->setChecked(meter_.Direction() == i + 1);
    }
    scale_->setText(meter_.AtLimit() ? LoadText(1333) : QStringLiteral("Scale Adj."));
}

bool frmPr900::eventFilter(QObject* watched, QEvent* event)
{
    // Letting a key go ends the burst of steps at once, without waiting for the next tick.
    if (event->type() == QEvent::KeyRelease) {
        meter_.EndBurst();
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl has to be the only modifier. The event ends here, so the focused widget does not
        // act on the arrow as well.
        if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            Step(key->key() == Qt::Key_Up);
            return true;
        }
        // Typed characters only: Esc and the other control keys keep their work.
        if (watched == frequency_ && !key->text().isEmpty() && key->text().at(0).isPrint()) {
            int c = key->text().at(0).unicode();
            FilterNumericKeyAscii(c);
            // A code of 0 means that the filter refused the character, so the field never receives
            // it.
            if (c == 0) {
                return true;
            }
        }
    }
    if (watched == frequency_ && event->type() == QEvent::FocusIn) {
        // Delayed by one turn of the event loop, because the mouse press that brings the focus
        // would otherwise clear the selection when it places the cursor.
        QTimer::singleShot(0, frequency_, &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}
