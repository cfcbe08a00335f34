// The stop of a run the PC started on a station (a jog, a tuning): recorded in the
// program's registry of drives started from the PC until the drive takes a stop, so
// OFFLINE and the end of the program stop it too. A stop the drive does not take is
// recorded there as refused, reported once in one box (the motor may still run, with
// the communication error) that says so when a later stop is taken, and sent again by
// a timer of its own until taken.
#pragma once

#include "app/diagnosis/testrun/TestRunLink.h"

#include <QString>

#include <functional>
#include <memory>

class QTimer;

class RunStop : public std::enable_shared_from_this<RunStop> {
public:
    static constexpr int kRetryInterval = 500;

    // Records the run of `station`, whose run command the drive took.
    [[nodiscard]] static std::shared_ptr<RunStop> Start(std::shared_ptr<TestRunLink> link, int station);
    ~RunStop();
    RunStop(const RunStop&) = delete;
    RunStop& operator=(const RunStop&) = delete;

    [[nodiscard]] int Station() const { return station_; }
    // Sends the stop (also after one was taken); a failure is reported once and retried.
    std::uint32_t Send();
    // True until the drive took a stop.
    [[nodiscard]] bool Outstanding() const { return id_ != 0; }
    // A stop was refused and none has been taken since.
    [[nodiscard]] bool Failing() const { return Outstanding() && refused_; }
    [[nodiscard]] bool RetryActive() const;
    // Told true after every stop that failed, false when a stop is taken after a failure.
    void SetFailureHook(std::function<void(bool failing)> hook) { failureHook_ = std::move(hook); }

private:
    RunStop(std::shared_ptr<TestRunLink> link, int station);
    std::uint32_t SendStop(bool report);
    void Report(std::uint32_t result);

    std::shared_ptr<TestRunLink> link_;
    int station_;
    int id_ = 0;
    bool refused_ = false;
    bool reported_ = false;
    QTimer* retry_ = nullptr;
    std::function<void(bool)> failureHook_;
};

// The text of a stop that `station` did not take: its motor may still run.
[[nodiscard]] QString StopRefusedText(int station);
// The text of a stop that `station` took after all.
[[nodiscard]] QString StopTakenText(int station);
