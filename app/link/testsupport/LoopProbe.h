// How free the event loop stays, for the benchmarks of a silent station: a 10 ms
// timer probes the loop from Start to Stop; the longest time between two of its ticks
// is the longest stall, and the time the loop was held beyond the interval, against
// the whole, gives the share of the time it was free.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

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
    }

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
    qint64 held_ = 0;
    qint64 last_ = 0;
    qint64 total_ = 0;
};
