#include "tools/drivesim/OutputLine.h"

namespace drivesim {

void OutputLine::Schedule(Clock::time_point at, const std::string& bytes)
{
    Clock::time_point when = at;
    if (charTime_ > Clock::duration::zero() && when < lineFree_)
        when = lineFree_;
    // A byte is there once its last bit is: one character time after it starts.
    for (char byte : bytes) {
        when += charTime_;
        pending_.emplace(when, byte);
    }
    if (when > lineFree_)
        lineFree_ = when;
}

std::string OutputLine::TakeDue(Clock::time_point now)
{
    std::string due;
    auto it = pending_.begin();
    while (it != pending_.end() && it->first <= now) {
        due += it->second;
        it = pending_.erase(it);
    }
    return due;
}

std::optional<OutputLine::Clock::time_point> OutputLine::NextDue() const
{
    if (pending_.empty())
        return std::nullopt;
    return pending_.begin()->first;
}

}  // namespace drivesim
