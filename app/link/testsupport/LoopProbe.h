// How free the event loop stays: a 10 ms timer probes the loop from Start to Stop.
// The longest time between two of its ticks is the longest stall, and the time the
// loop was held beyond the interval, against the whole, gives the share of the time
// it was free: figures for the benchmarks, which grow when the machine is busy. The
// tests count instead how many of a slow station's requests (those drivesim held back
// or left unanswered) fell between two ticks: the long waits of one turn of the loop,
// the same on a busy machine or an idle one.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "app/link/testsupport/RequestsATurn.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class LoopProbe {
public:
    static constexpr int kInterval = 10;

    LoopProbe()
    {
        timer_.setInterval(kInterval);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Tick(); });
    }

    void Start()
    {
        longest_ = 0;
        held_ = 0;
        last_ = 0;
        total_ = 0;
        ticks_.clear();
        ticks_.push_back(SteadyMicroseconds());
        clock_.start();
        timer_.start();
    }
    // The time since the last tick counts as a gap too.
    void Stop()
    {
        Tick();
        total_ = last_;
        timer_.stop();
    }

    // Milliseconds since Start.
    [[nodiscard]] qint64 Elapsed() const { return clock_.elapsed(); }
    // Milliseconds from Start to Stop.
    [[nodiscard]] qint64 TotalMs() const { return total_; }
    [[nodiscard]] double LongestStallMs() const { return static_cast<double>(longest_); }
    // The most of `times` (steady-clock microseconds, as drivesim's "times" gives a
    // station's faulted requests) that fell between two ticks from Start to Stop.
    [[nodiscard]] int MostInATurn(const std::vector<std::int64_t>& times) const
    {
        return MostBetweenMarks(ticks_, times);
    }
    [[nodiscard]] double FreeShare() const
    {
        return total_ > 0 ? 1.0 - static_cast<double>(held_) / static_cast<double>(total_) : 1.0;
    }

private:
    void Tick()
    {
        const qint64 now = clock_.elapsed();
        longest_ = std::max(longest_, now - last_);
        held_ += std::max<qint64>(0, now - last_ - kInterval);
        last_ = now;
        ticks_.push_back(SteadyMicroseconds());
    }

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
    qint64 held_ = 0;
    qint64 last_ = 0;
    qint64 total_ = 0;
    std::vector<std::int64_t> ticks_;
};
