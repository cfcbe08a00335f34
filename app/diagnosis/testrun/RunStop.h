// The stop of a run the PC started on a station (a jog, a tuning): recorded in the
// program's registry of drive runs until the drive takes a stop. The registry reports
// a stop the drive does not take once, keeps it as refused and sends it again until
// it is taken.
#pragma once

#include "app/diagnosis/testrun/TestRunLink.h"

#include <cstdint>
#include <functional>
#include <memory>

class RunStop : public std::enable_shared_from_this<RunStop> {
public:
    // Records the run of `station`, whose run command the drive took.
    [[nodiscard]] static std::shared_ptr<RunStop> Start(std::shared_ptr<TestRunLink> link, int station);
    RunStop(const RunStop&) = delete;
    RunStop& operator=(const RunStop&) = delete;

    [[nodiscard]] int Station() const { return station_; }
    // Sends the stop (also after one was taken: refused, the run is then on record
    // again until a stop is taken).
    std::uint32_t Send();
    // True until the drive took a stop.
    [[nodiscard]] bool Outstanding() const;
    // A stop was refused and none has been taken since.
    [[nodiscard]] bool Failing() const;
    // The refused stop is being sent again.
    [[nodiscard]] bool RetryActive() const;
    // Told true after every stop that failed, false when a stop is taken after a failure.
    void SetFailureHook(std::function<void(bool failing)> hook) { failureHook_ = std::move(hook); }

private:
    RunStop(std::shared_ptr<TestRunLink> link, int station) : link_(std::move(link)), station_(station) {}
    void Record();

    std::shared_ptr<TestRunLink> link_;
    int station_;
    int id_ = 0;
    std::function<void(bool)> failureHook_;
};

// A run command to `station` failed with `result`. One that timed out may have reached
// the drive: `record` records the run, whose stop is sent at once. The failure's box
// follows, unless that stop was refused: the registry's box of the refusal then told.
void ReportFailedStart(int station, std::uint32_t result, const std::function<RunStop&()>& record);
