#include "app/diagnosis/testrun/RunStop.h"

#include "app/core/MessageCatalogue.h"
#include "app/link/DriveRuns.h"
#include "app/link/ResultCodes.h"

std::shared_ptr<RunStop> RunStop::Start(std::shared_ptr<TestRunLink> link, int station)
{
    std::shared_ptr<RunStop> run(new RunStop(std::move(link), station));
    run->Record();
    return run;
}

void RunStop::Record()
{
    // The registry keeps the run alive until its stop is taken.
    const std::shared_ptr<RunStop> self = shared_from_this();
    const std::weak_ptr<RunStop> weak = self;
    id_ = DriveRuns().Register(
        station_, [self] { return self->link_->SendRunCommand(self->station_, kRunStop); },
        [weak](bool refused) {
            const std::shared_ptr<RunStop> alive = weak.lock();
            if (alive && alive->failureHook_) {
                alive->failureHook_(refused);
            }
        });
}

std::uint32_t RunStop::Send()
{
    const std::shared_ptr<RunStop> keep = shared_from_this();
    if (Outstanding()) {
        return DriveRuns().Stop(id_);
    }
    // Once taken, the stop goes once more by itself: the record (and the title strip's
    // note of a stop taken) changes only when the drive refuses it.
    const std::uint32_t result = link_->SendRunCommand(station_, kRunStop);
    if (result != kResultOk) {
        Record();
        DriveRuns().NoteRefusal(id_, result);
    }
    return result;
}

bool RunStop::Outstanding() const
{
    return DriveRuns().Recorded(id_);
}

bool RunStop::Failing() const
{
    return DriveRuns().IsRefused(id_);
}

bool RunStop::RetryActive() const
{
    return Failing() && DriveRuns().RetryActive();
}

void ReportFailedStart(int station, std::uint32_t result, const std::function<RunStop&()>& record)
{
    if (result == kResultTimeout && record().Send() != kResultOk) {
        return;
    }
    ShowCommError(station, result);
}
