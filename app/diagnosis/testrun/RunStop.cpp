#include "app/diagnosis/testrun/RunStop.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/StringTable.h"
#include "app/link/DriveRuns.h"
#include "app/link/ResultCodes.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

constexpr int kSysMsgText = 1000;
constexpr int kTextMotorMayRun = 4040;

}  // namespace

void ReportFailedStop(int station, std::uint32_t result)
{
    ShowCommError(station, result);
    ShowSystemMessage(kSysMsgText, LoadText(kTextMotorMayRun).arg(station, 2, 10, QLatin1Char('0')));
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
    QObject::connect(retry_, &QTimer::timeout, retry_, [this] {
        const std::shared_ptr<RunStop> keep = shared_from_this();
        (void)SendStop(false);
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
    if (!retry_->isActive()) {
        retry_->start();
    }
    if (failureHook_) {
        failureHook_(true);
    }
    if (report && !reported_) {
        reported_ = true;
        ReportFailedStop(station_, result);
    }
    return result;
}
