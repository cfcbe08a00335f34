#include "app/diagnosis/testrun/RunStop.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/StringTable.h"
#include "app/link/DriveRuns.h"
#include "app/link/ResultCodes.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

constexpr int kTextMotorMayRun = 4040;
constexpr int kTextStopTaken = 4913;

QString TwoDigits(int station)
{
    return QStringLiteral("%1").arg(station, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString StopRefusedText(int station)
{
    return LoadText(kTextMotorMayRun).arg(TwoDigits(station));
}

QString StopTakenText(int station)
{
    return LoadText(kTextStopTaken).arg(TwoDigits(station));
}

std::shared_ptr<RunStop> RunStop::Start(std::shared_ptr<TestRunLink> link, int station)
{
    std::shared_ptr<RunStop> run(new RunStop(std::move(link), station));
    // The registry keeps the run alive until its stop is taken.
    run->id_ = DriveRuns().Register(station, [run] {
        const std::uint32_t result = run->SendStop(false);
        // The caller of the registry reports a failure.
        run->reported_ = run->reported_ || result != kResultOk;
        return result;
    });
    return run;
}

RunStop::RunStop(std::shared_ptr<TestRunLink> link, int station) : link_(std::move(link)), station_(station)
{
    retry_ = new QTimer(QCoreApplication::instance());
    retry_->setInterval(kRetryInterval);
    // A retry reports a refusal that no box could show yet (another box was open).
    QObject::connect(retry_, &QTimer::timeout, retry_, [this] {
        const std::shared_ptr<RunStop> keep = shared_from_this();
        (void)SendStop(true);
    });
}

RunStop::~RunStop()
{
    retry_->stop();
    retry_->deleteLater();
}

bool RunStop::RetryActive() const
{
    return retry_->isActive();
}

std::uint32_t RunStop::Send()
{
    const std::shared_ptr<RunStop> keep = shared_from_this();
    return SendStop(true);
}

std::uint32_t RunStop::SendStop(bool report)
{
    const std::uint32_t result = link_->SendRunCommand(station_, kRunStop);
    if (result == kResultOk) {
        retry_->stop();
        const bool failed = Failing();
        const int id = id_;
        id_ = 0;
        if (failed && failureHook_) {
            failureHook_(false);
        }
        DriveRuns().Clear(id);  // may release the registry's hold on this run: last
        return result;
    }
    refused_ = true;
    DriveRuns().SetRefused(id_, result);
    if (!retry_->isActive()) {
        retry_->start();
    }
    if (failureHook_) {
        failureHook_(true);
    }
    if (report && !reported_) {
        Report(result);
    }
    return result;
}

void RunStop::Report(std::uint32_t result)
{
    reported_ = true;
    // While the box is up a retry may be taken: the box then says so.
    const std::weak_ptr<RunStop> run = weak_from_this();
    const int station = station_;
    const int answer = ShowCommErrorReport(station, result, StopRefusedText(station), [run, station] {
        const std::shared_ptr<RunStop> alive = run.lock();
        return alive && alive->Outstanding() ? QString() : StopTakenText(station);
    });
    if (answer == -1) {
        reported_ = false;  // another box was open: the next retry reports it
    }
}
