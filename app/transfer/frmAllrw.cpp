#include "app/transfer/frmAllrw.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/PendingEvents.h"
#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"
#include "app/core/widgets/PercentBar.h"
#include "app/link/OpeningReads.h"
#include "app/link/RequestGaps.h"
#include "app/transfer/BatchMembers.h"
#include "app/transfer/BatchRuns.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kCancelText = 2;
constexpr int kNoStationMessage = 17;

struct OperationTexts {
    int caption;
    int process;
};

OperationTexts TextsOf(BatchOperation op)
{
    switch (op) {
    case BatchOperation::Write:
        return {1212, 1205};
    case BatchOperation::Check:
        return {1213, 1206};
    case BatchOperation::Read:
        return {1211, 1207};
    }
    return {1211, 1207};
}

}  // namespace

frmAllrw::frmAllrw(int captionText, int processText, int total, std::function<void(frmAllrw&)> work, QWidget* parent)
    : QDialog(parent), bar_(new QLabel(this)), cancel_(new QPushButton(LoadText(kCancelText), this)), progress_(total),
      work_(std::move(work))
{
    setWindowTitle(LoadText(captionText));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    auto* process = new QLabel(LoadText(processText), this);
    process->setAlignment(Qt::AlignRight);
    layout->addWidget(process);
    bar_->setFixedSize(360, 22);
    layout->addWidget(bar_);
    auto* ends = new QHBoxLayout;
    ends->addWidget(new QLabel(QStringLiteral("0"), this));
    auto* max = new QLabel(QStringLiteral("100"), this);
    max->setAlignment(Qt::AlignRight);
    ends->addWidget(max);
    layout->addLayout(ends);
    layout->addWidget(cancel_, 0, Qt::AlignHCenter);
    connect(cancel_, &QPushButton::clicked, this, &frmAllrw::Cancel);
    DrawPercentBar(*bar_, 0.0, true);
    CenterForm(*this);
}

bool frmAllrw::Run()
{
    (void)exec();
    return !cancelled_;
}

void frmAllrw::Cancel()
{
    cancelled_ = true;
    if (job_ != nullptr) {
        job_->Cancelled = true;
        job_->UserCancelled = true;
    }
}

void frmAllrw::Attach(BatchJob* job)
{
    job_ = job;
    if (cancelled_) {
        Cancel();
    }
}

// Esc presses Cancel, also before the run starts; the window closes when its run ends.
void frmAllrw::reject()
{
    Cancel();
}

void frmAllrw::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!started_) {
        started_ = true;
        QTimer::singleShot(0, this, &frmAllrw::Start);
    }
}

void frmAllrw::Start()
{
    repaint();
    // The event loop turns before the first item: the timers that fell due while the
    // work before the run held the program (a clear before its Block Read) go first.
    RequestGaps::KeepPainted();
    if (work_) {
        work_(*this);
    }
    job_ = nullptr;
    done(QDialog::Accepted);
}

void frmAllrw::UpdateProgress(int done)
{
    if (const std::optional<ProgressDraw> draw = progress_.Step(done)) {
        DrawPercentBar(*bar_, draw->Fraction, draw->Exact);
    }
}

void frmAllrw::DrawFull()
{
    DrawPercentBar(*bar_, 1.0, true);
}

void frmAllrw::KeepPainted()
{
    // A run that takes Cancel keeps the clicks for its next pass of events; one that
    // takes none refuses them at once, busy.
    if (job_ != nullptr && !job_->TakesCancel) {
        RequestGaps::KeepBusy();
    } else {
        RequestGaps::KeepPainted();
    }
}

void frmAllrw::LetEventsThrough()
{
    // What the events let through read is none of the batch's pass.
    const OutsideOpening outside;
    RunPendingEvents();
}

BatchAnswer AllrwSet(TransferLink& link, BatchResults& results, ListWindow& window, BatchOperation op,
                     bool writePresent)
{
    const OperationTexts texts = TextsOf(op);
    std::optional<BatchJob> job;
    bool configured = true;
    frmAllrw batch(texts.caption, texts.process, BatchTotal(window), [&](frmAllrw& frame) {
        if (StationIndex() < 0) {
            configured = false;
            ShowMessage(kNoStationMessage);
            return;
        }
        frame.Attach(&*job);
        RunBatch(*job, op);
    });
    job.emplace(JobForWindow(link, results, batch, window, writePresent));
    (void)batch.Run();
    BatchAnswer answer{BatchEntryCount(*job, op), job->UserCancelled};
    if (op == BatchOperation::Write && (!configured || !job->Written)) {
        answer.Result = -1;
    } else if (!configured) {
        // Nothing ran: the result list still holds the previous batch's entries.
        answer.Result = 0;
    }
    return answer;
}
