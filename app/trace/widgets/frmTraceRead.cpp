#include "app/trace/widgets/frmTraceRead.h"

#include "app/core/MessageBox.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/PendingEvents.h"
#include "app/core/ReferenceData.h"
#include "app/core/ReferenceRows.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/OperationProcedures.h"
#include "app/link/RequestGaps.h"
#include "app/trace/widgets/ChildForms.h"
#include "app/trace/widgets/ProgressBar.h"
#include "app/trace/TraceState.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kCompletedText = 4228;
constexpr int kCriticalOk = 16;
constexpr int kBoxWaitMs = 100;  // how often a read held by a message box looks again

}  // namespace

bool frmTraceRead::TraceDataRead()
{
    return TraceState().TraceDataRead == 1;
}

frmTraceRead::frmTraceRead(TraceHooks hooks, TraceWordReader read, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      hooks_(std::move(hooks)),
      read_(std::move(read)),
      bar_(new ProgressBar(this)),
      label_(new QLabel(this)),
      cancel_(new QPushButton(this)),
      timer_(new QTimer(this))
{
    if (!read_) {
        read_ = [](int address, std::int16_t& word) {
            return ReadTraceMemory(SystemData().CurrentStation, address, word);
        };
    }
    setObjectName(QStringLiteral("frmTraceRead"));
    bar_->setObjectName(QStringLiteral("ProgressBar1"));
    bar_->setFixedSize(300, 24);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setProperty("Tag", QString::number(kCompletedText));
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    cancel_->setProperty("Tag", QStringLiteral("2"));
    cancel_->setAutoDefault(false);
    auto* low = new QLabel(QStringLiteral("0"), this);
    auto* high = new QLabel(QStringLiteral("100"), this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 14, 16, 12);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    grid->addWidget(low, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(bar_, 0, 1);
    grid->addWidget(high, 0, 2, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(label_, 1, 1, Qt::AlignHCenter);
    grid->addWidget(cancel_, 2, 1, Qt::AlignHCenter);
    cancel_->setMinimumWidth(96);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    timer_->setInterval(0);
    connect(timer_, &QTimer::timeout, this, &frmTraceRead::StepOnce);
    connect(cancel_, &QPushButton::clicked, this, &frmTraceRead::Cancel);

    const QString title = References().WindowTable[WkTraceDisplay].Title;
    InitChildForm(*this, hooks_, QString(), title + QLatin1Char('[') + LoadText(kCompletedText) + QLatin1Char(']'));
    if (hooks_.SetUiReady) {
        hooks_.SetUiReady(-1);
    }
}

frmTraceRead::~frmTraceRead() = default;

int frmTraceRead::ReadTraceData(std::vector<std::int16_t>& traceData, int& trigger, IndexedWords& params,
                                IndexedWords& info)
{
    TraceState().TraceDataRead = 1;
    SetTraceReadingQuery([] { return TraceState().TraceDataRead == 1; });
    readOk_ = false;
    reading_ = false;
    started_ = false;
    cancelRequested_ = false;
    plan_ = std::make_unique<TraceReadPlan>(params, info, read_, [this](const QString& text) { Warn(text); });
    (void)exec();
    if (readOk_) {
        traceData = plan_->RawWords();
        trigger = plan_->TriggerSample();
        params = plan_->ParamWords();
        info = plan_->InfoWords();
    }
    plan_.reset();
    TraceState().TraceDataRead = 0;
    return readOk_ ? -1 : 0;
}

void frmTraceRead::Cancel()
{
    cancelRequested_ = true;
    if (plan_) {
        plan_->Cancel();
    }
}

void frmTraceRead::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (started_ || !plan_) {
        return;
    }
    started_ = true;
    if (TraceCount > 0) {
        // Read once per call: the dialog closes without reading again.
        QTimer::singleShot(0, this, &frmTraceRead::Finish);
        return;
    }
    ++TraceCount;
    reading_ = true;
    if (cancelRequested_) {
        plan_->Cancel();
    }
    timer_->start();
}

void frmTraceRead::StepOnce()
{
    // A tick between the attempts of the step under way waits for that step.
    if (stepping_) {
        return;
    }
    // A message box open (the read's own warning, the polling's report) holds the read:
    // it asks the drive nothing and raises no box over it until the box is answered.
    if (MessageBoxes().blnMsgBox == -1) {
        timer_->setInterval(kBoxWaitMs);
        return;
    }
    timer_->setInterval(0);
    bool more = false;
    {
        // A word's request that a silent drive does not answer goes again with the
        // dialog painted and taking Cancel between the attempts. The timers (the trace
        // status among them) count what the step held, so one that ticks right after a
        // slow word waits for the next pass of the event loop.
        const RequestGaps gaps([] { RunPendingEvents(); });
        stepping_ = true;
        more = plan_->Step();
        stepping_ = false;
    }
    // Armed again from now, the next step comes after the timers that fell due meanwhile.
    if (more) {
        timer_->start();
    }
    const int maximum = plan_->ProgressMaximum();
    if (bar_->max() != maximum || bar_->min() != 0) {
        bar_->setMin(0);
        bar_->setMax(maximum);
        bar_->setValue(0);
    }
    if (plan_->Progress() != static_cast<int>(bar_->Value())) {
        bar_->setValue(plan_->Progress());
    }
    if (!more) {
        Finish();
    }
}

void frmTraceRead::Finish()
{
    timer_->stop();
    if (reading_) {
        reading_ = false;
        readOk_ = plan_->Result() == TraceReadPlan::Outcome::Succeeded;
        if (plan_->Result() == TraceReadPlan::Outcome::Failed) {
            ShowCommError(SystemData().CurrentStation, plan_->LastResult());
        }
    }
    done(QDialog::Accepted);
}

void frmTraceRead::Warn(const QString& text)
{
    (void)StandardMessageBox(text, windowTitle(), kCriticalOk);
}

void frmTraceRead::reject()
{
    Cancel();
}

void frmTraceRead::closeEvent(QCloseEvent* event)
{
    Cancel();
    event->ignore();
}
