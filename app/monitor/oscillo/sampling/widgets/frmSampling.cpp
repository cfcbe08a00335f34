/*
 * Runs one measurement while its dialog is open and copies the result out only on OK. The
 * constructor switches status polling off, builds the sampling engine on the caller's state and
 * drive, and lays out widgets that show what the engine reports. Showing the dialog starts two
 * timers: one gives the engine a chance to run its due step, the other blinks the lamps. The
 * widgets keep no measurement data, only the last percentage and failure counts shown, so that
 * unchanged ones are not redrawn. OK, Cancel and the close box meet in done(), which stops the
 * timers before polling comes back.
 */
#include "app/monitor/oscillo/sampling/widgets/frmSampling.h"

#include "app/core/MessageBox.h"
#include "app/core/StringTable.h"
#include "app/core/WindowHelpers.h"
#include "app/core/widgets/CenterForm.h"
#include "app/core/widgets/PercentBar.h"
#include "app/link/PollingService.h"
#include "app/link/ResultTexts.h"
#include "platform/TickCount.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kTextOk = 1;
constexpr int kTextCancel = 2;
constexpr int kTextSampling = 2110;
constexpr int kTextFailedReads = 2114;
constexpr int kTextTriggerFailed = 2115;
constexpr int kTextNoFailedReads = 2116;
constexpr int kTextStepMissed = 4950;
constexpr int kLampBlinkMs = 500;
constexpr int kLampSize = 14;
constexpr int kFirstLampRow = 2;

// Sets the lamp's background through its palette, which is visible because the constructor turns
// on autoFillBackground. ShowLamps runs after each step and each blink, so an unchanged colour
// returns early and costs no repaint.
void Paint(QLabel& lamp, std::uint32_t rgb)
{
    const QColor colour(QRgb(0xFF000000u | rgb));
    if (lamp.palette().color(QPalette::Window) == colour) {
        return;
    }
    QPalette palette = lamp.palette();
    palette.setColor(QPalette::Window, colour);
    lamp.setPalette(palette);
}

}  // namespace

frmSampling::frmSampling(OsiroState& state, MonitorDrive& drive, SamplingEngine::Clock clock, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      bar_(new QLabel(this)),
      stopText_(new QLabel(this)),
      ok_(new QPushButton(LoadText(kTextOk), this)),
      cancel_(new QPushButton(LoadText(kTextCancel), this)),
      samplingTimer_(new QTimer(this)),
      lampTimer_(new QTimer(this))
{
    // Polling goes off before the engine exists, so cyclic reads do not mix with the
    // measurement's; pollingOff_ records that this dialog owes the matching switch-on.
    EnablePolling(false);
    pollingOff_ = true;
    if (!clock) {
        clock = [] { return platform::GetTickCount(); };
    }
    // Must precede the layout code below, which asks the engine for its channels, lamps and
    // progress.
    engine_ = std::make_unique<SamplingEngine>(state, drive, std::move(clock));

    setObjectName(QStringLiteral("frmSampling"));
    setWindowTitle(LoadText(kTextSampling));
    setModal(true);
    bar_->setObjectName(QStringLiteral("picStatus"));
    bar_->setFixedSize(260, 20);
    bar_->setFrameShape(QFrame::Panel);
    bar_->setFrameShadow(QFrame::Sunken);
    ok_->setObjectName(QStringLiteral("cmdOK"));
    ok_->setDefault(true);
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    // With autoDefault off, Return still presses OK while Cancel has the focus.
    cancel_->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    auto* ends = new QHBoxLayout;
    auto* low = new QLabel(QStringLiteral("0"), this);
    low->setObjectName(QStringLiteral("lblMin"));
    auto* high = new QLabel(QString::number(kOsiroLastSample), this);
    high->setObjectName(QStringLiteral("lblMax"));
    ends->addWidget(low);
    ends->addStretch();
    ends->addWidget(high);
    grid->addLayout(ends, 0, 2);
    auto* caption = new QLabel(LoadText(kTextSampling), this);
    caption->setObjectName(QStringLiteral("lblSampling"));
    grid->addWidget(caption, 1, 0, 1, 2);
    grid->addWidget(bar_, 1, 2);
    grid->addWidget(ok_, 0, 3);
    grid->addWidget(cancel_, 1, 3);

    for (int i = 0; i < SamplingLamps::kCount; ++i) {
        lamps_[i] = new QLabel(this);
        lamps_[i]->setObjectName(QStringLiteral("picLed%1").arg(i));
        lamps_[i]->setFixedSize(kLampSize, kLampSize);
        lamps_[i]->setAutoFillBackground(true);
        lamps_[i]->setFrameShape(QFrame::Box);
        lampLabels_[i] = new QLabel(this);
        lampLabels_[i]->setObjectName(QStringLiteral("lblJyoutai%1").arg(i));
        grid->addWidget(lamps_[i], kFirstLampRow + i, 0);
        grid->addWidget(lampLabels_[i], kFirstLampRow + i, 1, 1, 2);
    }
    const int failedRow = kFirstLampRow + SamplingLamps::kCount;
    for (int c = 0; c < kOsiroChannelCount; ++c) {
        failed_[c] = new QLabel(this);
        failed_[c]->setObjectName(QStringLiteral("lblFailed%1").arg(c));
        // A channel that reads nothing keeps its label and grid row but stays hidden, so index c
        // is valid for every channel.
        failed_[c]->setVisible(ReadsSomething(engine_->Channel(c)));
        grid->addWidget(failed_[c], failedRow + c, 0, 1, 4);
    }
    stopText_->setObjectName(QStringLiteral("lblStopped"));
    stopText_->setWordWrap(true);
    stopText_->setStyleSheet(QStringLiteral("color: #C00000"));
    stopText_->hide();
    grid->addWidget(stopText_, failedRow + kOsiroChannelCount, 0, 1, 4);
    grid->setColumnStretch(2, 1);
    // The dialog follows its layout's size hint, so it grows when the stop text is shown later.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // Interval 0 fires whenever the event loop is idle; the engine's clock, not this timer,
    // decides whether a step is due.
    samplingTimer_->setInterval(0);
    lampTimer_->setInterval(kLampBlinkMs);
    ConnectGatedTick(*samplingTimer_, *this, samplingGate_, [this] { SamplingTick(); });
    connect(lampTimer_, &QTimer::timeout, this, &frmSampling::LampTick);
    connect(ok_, &QPushButton::clicked, this, &frmSampling::Ok);
    connect(cancel_, &QPushButton::clicked, this, &frmSampling::reject);

    ShowLayout();
    ShowLamps();
    ShowFailures();
    adjustSize();
    CenterForm(*this);
    ShowProgress();
}

// Covers a dialog destroyed without passing through done(); after done() the call does nothing.
frmSampling::~frmSampling()
{
    ReleasePolling();
}

void frmSampling::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Showing the dialog again neither restarts a running measurement's timers nor revives a
    // stopped one.
    if (!engine_->Stopped() && !samplingTimer_->isActive()) {
        samplingTimer_->start();
        lampTimer_->start();
    }
}

void frmSampling::SamplingTick()
{
    // A box's event loop runs this timer: the box is answered before the drives are
    // asked again; the steps whose time passed meanwhile are missing.
    if (MessageBoxes().blnMsgBox == -1) {
        return;
    }
    // False means no step ran, so there is nothing new to show.
    if (engine_->RunDueStep()) {
        ShowProgress();
        ShowLamps();
        ShowFailures();
    }
    if (!engine_->Stopped()) {
        return;
    }
    // Ends the idle firing once the engine has stopped. The lamp timer runs on until done(), and
    // the dialog stays open for OK or Cancel.
    samplingTimer_->stop();
    if (engine_->StopReason() == SamplingStop::TriggerReadFailed) {
        stopText_->setText(ExpandMessage(kTextTriggerFailed, {QStringLiteral("|1"), CommErrMsg(engine_->TriggerError())}));
        stopText_->show();
    }
}

void frmSampling::LampTick()
{
    engine_->BlinkLamps();
    ShowLamps();
}

void frmSampling::Ok()
{
    // The samples are copied before accept() reaches done(), and the flag keeps done() from
    // cancelling the engine. OK also works in mid-run and hands over what was sampled so far.
    engine_->HandOver(state_);
    handedOver_ = true;
    accept();
}

void frmSampling::done(int result)
{
    if (!handedOver_) {
        engine_->Cancel();
    }
    samplingTimer_->stop();
    lampTimer_->stop();
    ReleasePolling();
    QDialog::done(result);
}

// Clearing the flag first makes this run once: done() and the destructor both call it, but polling
// is enabled a single time.
void frmSampling::ReleasePolling()
{
    if (pollingOff_) {
        pollingOff_ = false;
        EnablePolling(true);
    }
}

void frmSampling::ShowLayout()
{
    const SamplingLamps& lamps = engine_->Lamps();
    for (int i = 0; i < SamplingLamps::kCount; ++i) {
        // Text id 0 marks a lamp this measurement does not use; lamp and label are then hidden.
        const int text = lamps.LabelText(i);
        lamps_[i]->setVisible(text != 0);
        lampLabels_[i]->setVisible(text != 0);
        lampLabels_[i]->setText(text != 0 ? LoadText(text) : QString());
    }
}

void frmSampling::ShowLamps()
{
    for (int i = 0; i < SamplingLamps::kCount; ++i) {
        Paint(*lamps_[i], engine_->Lamps().Colour(i));
    }
}

void frmSampling::ShowProgress()
{
    const int percent = PercentBarValue(engine_->Progress(), engine_->ProgressExact());
    // shownPercent_ starts at -1, so the first call draws even at 0 percent; later, steps that
    // leave the percentage at, say, 40 draw nothing.
    if (percent != shownPercent_) {
        shownPercent_ = percent;
        DrawPercentBar(*bar_, engine_->Progress(), engine_->ProgressExact());
    }
}

void frmSampling::ShowFailures()
{
    for (int c = 0; c < kOsiroChannelCount; ++c) {
        const int count = engine_->FailedReads(c);
        // Counts start at 0 like shownFailures_, so the empty-text test is what lets the first
        // call write the "no failed reads" line.
        if (count == shownFailures_[c] && !failed_[c]->text().isEmpty()) {
            continue;
        }
        shownFailures_[c] = count;
        const QString channel = QString::number(c + 1);
        const std::uint32_t error = engine_->LastReadError(c);
        // Error 0 with a count above 0 means the last sample was lost because its time passed, not
        // because a drive read failed. For c = 0 and three failures, |1 becomes 1, |2 becomes 3
        // and |3 this reason.
        const QString last = error == 0 ? LoadText(kTextStepMissed) : CommErrMsg(error);
        failed_[c]->setText(count == 0 ? ExpandMessage(kTextNoFailedReads, {QStringLiteral("|1"), channel})
                                       : ExpandMessage(kTextFailedReads,
                                                       {QStringLiteral("|1"), channel, QStringLiteral("|2"),
                                                        QString::number(count), QStringLiteral("|3"), last}));
    }
}
