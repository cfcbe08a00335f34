// The drive side of the line: reply bytes wait for their time and, with pacing,
// arrive one character time apart as they would at the configured baud rate, the
// first one character time after the reply starts.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace drivesim {

class OutputLine {
public:
    using Clock = std::chrono::steady_clock;

    // charTime 0: no pacing.
    explicit OutputLine(Clock::duration charTime) : charTime_(charTime) {}

    [[nodiscard]] Clock::duration CharTime() const { return charTime_; }
    void Schedule(Clock::time_point at, const std::string& bytes);
    // The bytes due by `now`, in order; they leave the queue.
    [[nodiscard]] std::string TakeDue(Clock::time_point now);
    [[nodiscard]] std::optional<Clock::time_point> NextDue() const;

private:
    Clock::duration charTime_;
    Clock::time_point lineFree_{};
    std::multimap<Clock::time_point, char> pending_;
};

}  // namespace drivesim
