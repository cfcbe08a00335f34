#include "app/link/DriveRuns.h"

#include "app/core/MessageCatalogue.h"
#include "app/link/OpeningReads.h"
#include "app/link/ResultCodes.h"
#include "app/link/RunStopTexts.h"
#include "app/link/SingleAttempt.h"
#include "platform/TickCount.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>

DriveRunRegistry::~DriveRunRegistry()
{
    delete retry_.data();
}

void DriveRunRegistry::Forget()
{
    runs_.clear();
    if (retry_) {
        retry_->stop();
    }
    Changed();
}

int DriveRunRegistry::Register(int station, StopCall stop, RefusalHook refusal)
{
    const int id = nextId_++;
    runs_.push_back({id, station, std::move(stop), std::move(refusal), kResultOk, false, false, 0, false});
    Changed();
    return id;
}

void DriveRunRegistry::Clear(int id)
{
    if (std::erase_if(runs_, [id](const Run& run) { return run.Id == id; }) > 0) {
        Changed();
    }
}

DriveRunRegistry::Run* DriveRunRegistry::Find(int id)
{
    return const_cast<Run*>(std::as_const(*this).Find(id));
}

const DriveRunRegistry::Run* DriveRunRegistry::Find(int id) const
{
    const auto run = std::find_if(runs_.begin(), runs_.end(), [id](const Run& r) { return r.Id == id; });
    return run == runs_.end() ? nullptr : &*run;
}

std::vector<int> DriveRunRegistry::Stations() const
{
    std::vector<int> stations;
    for (const Run& run : runs_) {
        stations.push_back(run.Station);
    }
    return stations;
}

bool DriveRunRegistry::Recorded(int id) const
{
    return Find(id) != nullptr;
}

bool DriveRunRegistry::IsRefused(int id) const
{
    const Run* run = Find(id);
    return run != nullptr && run->Result != kResultOk;
}

bool DriveRunRegistry::RefusedOn(int station) const
{
    return RefusalOn(station) != kResultOk;
}

std::uint32_t DriveRunRegistry::RefusalOn(int station) const
{
    const auto run = std::find_if(runs_.begin(), runs_.end(),
                                  [station](const Run& r) { return r.Station == station && r.Result != kResultOk; });
    return run == runs_.end() ? kResultOk : run->Result;
}

std::optional<std::uint32_t> DriveRunRegistry::PeriodicRead(int station, const std::function<std::uint32_t()>& read)
{
    if (ReadsWait(station)) {
        return std::nullopt;
    }
    // A read in flight holds a stop or a release back: by one time-out at most.
    std::optional<SingleAttempt> once;
    if (HasRun(station)) {
        once.emplace();
    }
    std::uint32_t result = kResultOk;
    if (read) {
        // A periodic read made while a window opens (its own, or a timer's in a box's
        // event loop) goes by its own rule, not by the opening's.
        const OutsideOpening periodic;
        result = read();
    }
    once.reset();
    const std::uint32_t now = Now();
    for (Run& run : runs_) {
        if (run.Station == station) {
            run.Silent = result == kResultTimeout;
            if (run.Silent) {
                run.SilentSince = now;
            }
        }
    }
    return result;
}

std::uint32_t DriveRunRegistry::Now() const
{
    return clock_ ? clock_() : platform::GetTickCount();
}

bool DriveRunRegistry::HasRun(int station) const
{
    return std::any_of(runs_.begin(), runs_.end(), [station](const Run& run) { return run.Station == station; });
}

bool DriveRunRegistry::Silent(int station) const
{
    return std::any_of(runs_.begin(), runs_.end(),
                       [station](const Run& run) { return run.Station == station && run.Silent; });
}

bool DriveRunRegistry::ReadsWait(int station) const
{
    const std::uint32_t now = Now();
    return std::any_of(runs_.begin(), runs_.end(), [station, now](const Run& run) {
        return run.Station == station && run.Silent &&
               (run.Result != kResultOk || now - run.SilentSince < static_cast<std::uint32_t>(kSilentRetryInterval));
    });
}

std::vector<DriveRunRegistry::Failure> DriveRunRegistry::Refused() const
{
    std::vector<Failure> refused;
    for (const Run& run : runs_) {
        if (run.Result != kResultOk) {
            refused.push_back({run.Station, run.Result});
        }
    }
    return refused;
}

std::uint32_t DriveRunRegistry::Stop(int id)
{
    return Send(id, Telling::Box);
}

void DriveRunRegistry::NoteRefusal(int id, std::uint32_t result)
{
    if (result != kResultOk) {
        Refuse(id, result, Telling::Box);
    }
}

bool DriveRunRegistry::Carried(const Run& run, Telling telling, TimedOut timedOut) const
{
    // Asked again (a key, OFFLINE, the end) while the stop of a station that did not
    // answer is outstanding: the retries carry it, one attempt a few seconds apart, so
    // the request waits for no further time-out.
    return telling != Telling::AfterRound && timedOut == TimedOut::Carried && run.Result == kResultTimeout &&
           RetryActive();
}

std::uint32_t DriveRunRegistry::Send(int id, Telling telling, TimedOut timedOut)
{
    Run* run = Find(id);
    if (run == nullptr) {
        return kResultOk;
    }
    // Asked again while its refusal is told (the window lost the focus as its buttons
    // went off): that refusal is the answer, and the retries send it again.
    if (run->Refusing) {
        return run->Result;
    }
    if (Carried(*run, telling, timedOut)) {
        run->Reported = run->Reported || telling == Telling::Caller;
        return run->Result;
    }
    // The call may clear or record runs: it works on its own copy.
    const StopCall stop = run->Stop;
    // Sent to a station that did not answer (its last stop or periodic read timed
    // out): once, so the box or the program's next step comes after one time-out.
    std::optional<SingleAttempt> once;
    if (run->Result == kResultTimeout || run->Silent) {
        once.emplace();
    }
    std::uint32_t result = kResultOk;
    // A stop is never one of a window's opening requests, even when it is sent (a retry)
    // from a box of an opening on the same station.
    const OutsideOpening stopping;
    try {
        result = stop ? stop() : kResultOk;
    } catch (...) {
        result = kResultLinkFailure;
    }
    once.reset();
    if (result == kResultOk) {
        Taken(id);
    } else {
        Refuse(id, result, telling);
    }
    return result;
}

void DriveRunRegistry::Taken(int id)
{
    const Run* run = Find(id);
    if (run == nullptr) {
        return;
    }
    const bool wasRefused = run->Result != kResultOk;
    const RefusalHook hook = run->Refusal;
    Clear(id);
    if (Refused().empty() && retry_) {
        retry_->stop();
    }
    if (wasRefused && hook) {
        hook(false);
    }
}

void DriveRunRegistry::Refuse(int id, std::uint32_t result, Telling telling)
{
    Run* run = Find(id);
    if (run == nullptr) {
        return;
    }
    const bool changed = run->Result != result;
    run->Result = result;
    // A refusal the drive sent is an answer.
    run->Silent = run->Silent && result == kResultTimeout;
    // The caller of StopAll reports what it gets back.
    run->Reported = run->Reported || telling == Telling::Caller;
    const RefusalHook hook = run->Refusal;
    run->Refusing = true;
    ScheduleRetry();
    if (changed) {
        Changed();
    }
    if (hook) {
        hook(true);
    }
    if (Run* told = Find(id)) {
        told->Refusing = false;
    }
    // One refusal, one box.
    if (telling == Telling::Box) {
        Report(id);
    }
}

void DriveRunRegistry::ScheduleRetry()
{
    // Without an application no event loop times the retries: the refused stops then
    // go out with Retry or StopAll alone.
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    if (!retry_) {
        retry_ = new QTimer(QCoreApplication::instance());
        QObject::connect(retry_, &QTimer::timeout, retry_, [this] { Retry(); });
    }
    const int interval = RetryInterval();
    if (retry_->interval() != interval) {
        retry_->setInterval(interval);
    }
    if (!retry_->isActive()) {
        retry_->start();
    }
}

int DriveRunRegistry::RetryInterval() const
{
    const std::vector<Failure> refused = Refused();
    const bool silent = !refused.empty() && std::all_of(refused.begin(), refused.end(), [](const Failure& f) {
        return f.Result == kResultTimeout;
    });
    return silent ? kSilentRetryInterval : kRetryInterval;
}

void DriveRunRegistry::Report(int id)
{
    Run* run = Find(id);
    if (run == nullptr || run->Reported) {
        return;
    }
    run->Reported = true;
    const int station = run->Station;
    // While the box is up a retry may be taken: the box then says so.
    const int answer = ShowCommErrorReport(station, run->Result, StopRefusedText(station, run->Result), [this, id, station] {
        return Recorded(id) ? QString() : StopTakenText(station);
    });
    if (answer == -1) {
        // Another box was open: the next retry reports it.
        if (Run* again = Find(id)) {
            again->Reported = false;
        }
    }
}

void DriveRunRegistry::Retry()
{
    // A stop call waits for the drive: a tick meanwhile waits for the next one.
    if (retrying_) {
        return;
    }
    retrying_ = true;
    std::vector<int> ids;
    for (const Run& run : runs_) {
        if (run.Result != kResultOk) {
            ids.push_back(run.Id);
        }
    }
    for (const int id : ids) {
        (void)Send(id, Telling::AfterRound);
    }
    retrying_ = false;
    // A refusal no box could show yet: the retries go on while this one is open.
    for (const int id : ids) {
        const Run* run = Find(id);
        if (run != nullptr && run->Result != kResultOk && !run->Reported) {
            Report(id);
        }
    }
}

bool DriveRunRegistry::RetryActive() const
{
    return retry_ && retry_->isActive();
}

int DriveRunRegistry::Listen(std::function<void()> listener)
{
    const int id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void DriveRunRegistry::Unlisten(int id)
{
    std::erase_if(listeners_, [id](const auto& listener) { return listener.first == id; });
}

void DriveRunRegistry::Changed()
{
    // A listener may remove itself or another: each is looked up before it is told.
    std::vector<int> ids;
    for (const auto& listener : listeners_) {
        ids.push_back(listener.first);
    }
    for (const int id : ids) {
        const auto listener =
            std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; });
        if (listener != listeners_.end() && listener->second) {
            const std::function<void()> tell = listener->second;
            tell();
        }
    }
}

std::vector<DriveRunRegistry::Failure> DriveRunRegistry::StopAll(TimedOut timedOut)
{
    std::vector<int> ids;
    for (const Run& run : runs_) {
        ids.push_back(run.Id);
    }
    std::vector<Failure> failures;
    for (const int id : ids) {
        const Run* run = Find(id);
        if (run == nullptr) {
            continue;
        }
        const int station = run->Station;
        const std::uint32_t result = Send(id, Telling::Caller, timedOut);
        if (result != kResultOk) {
            failures.push_back({station, result});
        }
    }
    return failures;
}

DriveRunRegistry& DriveRuns()
{
    static DriveRunRegistry registry;
    return registry;
}
