/*
 * Runs one measurement inside a modal dialog. Analyzer() stores the inputs and blocks in exec();
 * the first show or activation starts the timer, and its ticks go through the gate to Step(). The
 * first tick opens the math and builds the run, each later one advances it by one Tick(), and
 * Finish() takes over the result and ends exec(). `run_` is null before the first tick and after
 * the dialog has closed, so whatever can be called at such times tests it first.
 */
#include "app/analyzer/widgets/frmAnalyzeProgress.h"

#include "app/core/MessageBox.h"
#include "app/core/PendingEvents.h"
#include "app/link/DriveRuns.h"
#include "app/link/widgets/WaitingLook.h"
#include "app/analyzer/AnalyzerState.h"
#include "app/trace/widgets/ChildForms.h"
#include "app/analyzer/PlantfitMath.h"
#include "app/trace/widgets/ProgressBar.h"
#include "platform/ProgramDir.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr char kAnalyzerWindow[] = "19";
constexpr int kOscillationText = 4289;
constexpr int kReadingText = 4290;
constexpr int kFirstRowText = 4291;  // Step 1, Step 2, Step 3, Analysis
constexpr int kRows = kAnalyzerSteps + 1;
// How often a tick that came while a box was open looks again.
constexpr int kWhileBoxOpen = 100;

// The lowest byte is red: 0x0000FF gives pure red, 0x00FFFF yellow and 0xFF0000 blue.
QColor FromBgr(std::uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

QLabel* TaggedLabel(QWidget* parent, const QString& name, int text)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setProperty("Tag", QString::number(text));
    return label;
}

std::unique_ptr<AnalyzerMath> OpenProgramMath()
{
    return OpenPlantfitMath(QString::fromStdString(platform::ExecutableDir()));
}

}  // namespace

// Design leaves the switch for the grey at the end. Without a default label the compiler can warn
// when a new StepColour is not handled.
std::uint32_t StepIndicatorColour(StepColour colour)
{
    switch (colour) {
    case StepColour::Oscillating:
        return 0x0000FF;
    case StepColour::Oscillated:
        return 0x00FFFF;
    case StepColour::Reading:
        return 0xFF0000;
    case StepColour::Design:
        break;
    }
    return 0xC0C0C0;
}

// A step's indicator, painted from the run's state.
class frmAnalyzeProgress::Indicator : public QWidget {
public:
    Indicator(frmAnalyzeProgress& form, int step) : QWidget(&form), form_(form), step_(step)
    {
        setFixedSize(22, 16);
    }

    [[nodiscard]] int Step() const { return step_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QColor colour = FromBgr(form_.IndicatorColour(step_));
        p.fillRect(rect(), form_.IndicatorWaiting(step_) ? WaitingColour(colour, palette().color(QPalette::Window))
                                                         : colour);
        p.setPen(palette().color(QPalette::Dark));
        // A one pixel pen draws the right and bottom edges just outside the rectangle, so it is
        // shrunk by one to stay visible.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    const frmAnalyzeProgress& form_;
    int step_;
};

frmAnalyzeProgress::frmAnalyzeProgress(const TraceHooks& hooks, AnalyzerDrive& drive, AnalyzerMathOpener openMath,
                                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      drive_(drive),
      openMath_(openMath ? std::move(openMath) : AnalyzerMathOpener(OpenProgramMath)),
      cancel_(new QPushButton(this)),
      timer_(new QTimer(this))
{
    setObjectName(QStringLiteral("frmAnalyzeProgress"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 14, 16, 12);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    grid->addWidget(TaggedLabel(this, QStringLiteral("lblOscillation"), kOscillationText), 0, 1, Qt::AlignHCenter);
    grid->addWidget(TaggedLabel(this, QStringLiteral("lblReading"), kReadingText), 0, 2, Qt::AlignHCenter);
    for (int row = 0; row < kRows; ++row) {
        // Text numbers run with the rows: row 0 takes 4291, row 1 takes 4292. The last row, the
        // analysis, has a bar but no indicator.
        grid->addWidget(TaggedLabel(this, QStringLiteral("lblStep%1").arg(row), kFirstRowText + row), row + 1, 0);
        if (row < kAnalyzerSteps) {
            auto* indicator = new Indicator(*this, row);
            indicator->setObjectName(QStringLiteral("picStep%1").arg(row));
            indicators_[static_cast<std::size_t>(row)] = indicator;
            grid->addWidget(indicator, row + 1, 1, Qt::AlignCenter);
        }
        auto* bar = new ProgressBar(this);
        bar->setObjectName(QStringLiteral("ProgressBar1_%1").arg(row));
        bar->setFixedSize(240, 20);
        bars_[static_cast<std::size_t>(row)] = bar;
        grid->addWidget(bar, row + 1, 2);
    }
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    cancel_->setProperty("Tag", QStringLiteral("2"));
    // Push buttons in a dialog react to Enter by default; this keeps a stray Enter from cancelling
    // the run.
    cancel_->setAutoDefault(false);
    // It stops the motor: taken even while a command keeps the program busy.
    TakeWhileBusy(*cancel_);
    cancel_->setMinimumWidth(96);
    grid->addWidget(cancel_, kRows + 1, 0, 1, 3, Qt::AlignHCenter);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    timer_->setObjectName(QStringLiteral("tmrStep"));
    timer_->setInterval(0);
    ConnectGatedTick(*timer_, *this, stepGate_, [this] { Step(); });
    // Repaints the indicators independently of the run's ticks, so a status read can be seen to
    // age while no tick gets through.
    StartAgeChecks(*this, [this] { ShowIndicators(); });
    connect(cancel_, &QPushButton::clicked, this, &frmAnalyzeProgress::Cancel);
    InitChildForm(*this, hooks, QString::fromLatin1(kAnalyzerWindow));
}

frmAnalyzeProgress::~frmAnalyzeProgress() = default;

// The flags and the old result are cleared first, so the same dialog can be used for another run.
// The return value of exec() says nothing, since Finish() always closes with Accepted; only
// `result_` tells success from failure.
bool frmAnalyzeProgress::Analyzer(int station, int mode, int torque, int stroke, AnalyzerResultTable& result)
{
    started_ = false;
    cancelRequested_ = false;
    result_.reset();
    inputs_ = AnalyzerRun::Inputs{station, mode, torque, stroke};
    (void)exec();
    // The run holds a reference to the math, so it has to go first.
    run_.reset();
    math_.reset();
    if (!result_) {
        return false;
    }
    result = *result_;
    return true;
}

// A click before the first tick finds no run yet; the flag keeps the request until Step() has
// built one.
void frmAnalyzeProgress::Cancel()
{
    cancelRequested_ = true;
    if (run_) {
        run_->Cancel();
    }
}

std::uint32_t frmAnalyzeProgress::IndicatorColour(int step) const
{
    return StepIndicatorColour(run_ ? run_->Progress().Colours[static_cast<std::size_t>(step)] : StepColour::Design);
}

bool frmAnalyzeProgress::IndicatorWaiting(int step) const
{
    return run_ && run_->OscillationWaiting(step);
}

bool frmAnalyzeProgress::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    // The dialog is activated again whenever a box on top of it closes: the run
    // starts only once.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
        Activate();
    }
    return handled;
}

// Only Analyzer() clears `started_`, so later activations during the same run do nothing. The work
// itself waits for the timer, when the event loop is running.
void frmAnalyzeProgress::Activate()
{
    if (started_) {
        return;
    }
    started_ = true;
    timer_->start();
}

void frmAnalyzeProgress::Step()
{
    // A box's event loop runs this timer: the box (the polling's report of a silent
    // station, a refused stop's retry) is answered before the drive is asked again.
    if (MessageBoxes().blnMsgBox == -1) {
        // This delay also becomes the timer's interval, so it looks again every 100 ms until the
        // box has been answered.
        timer_->start(kWhileBoxOpen);
        return;
    }
    // A box the run shows lets events through: no tick may start inside another.
    timer_->stop();
    // With no math library, Finish() runs without a run, `result_` stays empty and Analyzer()
    // returns false before the drive was asked for anything.
    if (!run_) {
        math_ = openMath_();
        if (!math_) {
            Finish();
            return;
        }
        run_ = std::make_unique<AnalyzerRun>(drive_, *math_, AnalyzerState().AnalyzerCond, DriveRuns(), inputs_);
        // ShowProgress() reads `run_`, so the listener is set only after the assignment above.
        run_->SetProgressListener([this] { ShowProgress(); });
        // Passes on a Cancel that came before the run existed.
        if (cancelRequested_) {
            run_->Cancel();
        }
    }
    const bool more = run_->Tick();
    ShowProgress();
    if (more) {
        // The delay is asked for anew after each tick, because it changes with what the run is
        // doing.
        timer_->start(run_->NextTickDelay());
    } else {
        Finish();
    }
}

// Writes only what has changed. A new range sets the value again even if the number is the same:
// 50 of 100 and 50 of 300 fill the bar differently.
void frmAnalyzeProgress::ShowProgress()
{
    const AnalyzerRunProgress& progress = run_->Progress();
    for (std::size_t row = 0; row < bars_.size(); ++row) {
        ProgressBar& bar = *bars_[row];
        const ProgressBarState& state = progress.Bars[row];
        if (bar.min() != state.Min || bar.max() != state.Max) {
            bar.setMin(state.Min);
            bar.setMax(state.Max);
            bar.setValue(state.Value);
        } else if (bar.Value() != state.Value) {
            bar.setValue(state.Value);
        }
    }
    ShowIndicators();
}

void frmAnalyzeProgress::ShowIndicators()
{
    for (Indicator* indicator : indicators_) {
        indicator->setToolTip(IndicatorWaiting(indicator->Step()) ? WaitingTip() : QString());
        // This only schedules the painting; colour and fading are read from the run when
        // paintEvent comes.
        indicator->update();
    }
}

void frmAnalyzeProgress::Finish()
{
    if (run_) {
        result_ = run_->Result();
    }
    done(QDialog::Accepted);
}

// QDialog turns Esc into reject(), so the empty body keeps the dialog open. The Cancel button goes
// to Cancel() instead, which lets the run stop by itself.
void frmAnalyzeProgress::reject()
{
}

void frmAnalyzeProgress::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
