// The drives started from the PC (test run, auto-tuning, machine analyzer): the
// station and the stop call of each run, recorded by the window that started it and
// cleared when a stop was taken. Every stop of a recorded run goes through here: a
// stop the drive refuses stays on record as refused, is reported once in one box
// (the motor may still run, with the communication error; the box says so when a
// later stop is taken) and is sent again on one timer until it is taken. A stop sent
// to a station that did not answer goes once, again a few seconds apart, so the
// program stays free between attempts; the periodic reads of a run's station go once,
// so a read in flight holds a stop back by one time-out at most; when one timed out
// the next waits a few seconds, and they wait while the stop of a station that does
// not answer is outstanding. A stop asked again (a key, OFFLINE, the end) while that of a
// station that did not answer is outstanding is carried by the retries, not sent at
// once. Going OFFLINE and ending the program send every recorded stop first (or find it
// carried by the retries), so no drive the program started is left running without a
// stop having been sent.
#pragma once

#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QTimer;

class DriveRunRegistry {
public:
    static constexpr int kRetryInterval = 500;
    // Between the stops sent again to stations that did not answer, and from a periodic
    // read of a run's station that timed out to the next one.
    static constexpr int kSilentRetryInterval = 2500;
    // Milliseconds, wrapping: the tick count, or a test's clock.
    using Clock = std::function<std::uint32_t()>;

    // Sends the stop; 0 when the drive took it.
    using StopCall = std::function<std::uint32_t()>;
    // Told true after every refused stop of the run, false when one is taken after a refusal.
    using RefusalHook = std::function<void(bool refused)>;

    struct Failure {
        int Station = -1;
        std::uint32_t Result = 0;
    };

    DriveRunRegistry() = default;
    ~DriveRunRegistry();
    DriveRunRegistry(const DriveRunRegistry&) = delete;
    DriveRunRegistry& operator=(const DriveRunRegistry&) = delete;

    // Records a run; the id clears it again.
    int Register(int station, StopCall stop, RefusalHook refusal = {});
    // The run ended otherwise (its own stop was taken): no stop is owed any more.
    void Clear(int id);
    [[nodiscard]] bool Empty() const { return runs_.empty(); }
    [[nodiscard]] std::vector<int> Stations() const;
    // True until a stop of the run was taken.
    [[nodiscard]] bool Recorded(int id) const;
    // Recorded, and its last stop was refused.
    [[nodiscard]] bool IsRefused(int id) const;
    // A stop refused on `station` is outstanding.
    [[nodiscard]] bool RefusedOn(int station) const;
    // The result of the first outstanding refused stop on `station`, kResultOk when none.
    [[nodiscard]] std::uint32_t RefusalOn(int station) const;
    // The clock of the waits between periodic reads; empty: the tick count.
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    [[nodiscard]] std::uint32_t Now() const;
    // A periodic read of `station` (the polling, a run's own monitor or status) through
    // `read`, which returns the drive's result. While the station has a run the read
    // goes as one attempt. While a run of the station does not answer (its last
    // periodic read timed out) nothing is sent (nullopt) for kSilentRetryInterval
    // after that time-out, nor while its stop is outstanding: a release or a stop
    // then waits for no read, and the stop is the next request the station gets. A
    // time-out marks the station's runs as silent, any answer clears the mark, as an
    // answered stop does.
    [[nodiscard]] std::optional<std::uint32_t> PeriodicRead(int station, const std::function<std::uint32_t()>& read);
    // A run of `station` is recorded.
    [[nodiscard]] bool HasRun(int station) const;
    // A run of `station` does not answer its periodic reads.
    [[nodiscard]] bool Silent(int station) const;
    // The periodic reads of `station` wait: its silent run's last time-out is recent,
    // or its stop is outstanding.
    [[nodiscard]] bool ReadsWait(int station) const;

    // Sends the run's stop now: taken, the run is cleared; refused, it stays recorded
    // as refused, is reported once and sent again until taken. It goes as one attempt
    // when the run's station did not answer; while its refused stop timed out and the
    // retries send it, it is not sent (a key, a window closed) and that refusal is
    // returned. Returns the result (0 for a run no longer recorded).
    std::uint32_t Stop(int id);
    // A stop of the run that the caller sent itself was refused with `result`: as a
    // refusal of Stop.
    void NoteRefusal(int id, std::uint32_t result);
    // The runs whose last stop was refused, in the order they were recorded.
    [[nodiscard]] std::vector<Failure> Refused() const;
    // Sends every refused stop once more (the retry timer's work).
    void Retry();
    [[nodiscard]] bool RetryActive() const;
    // The retry timer's interval: kSilentRetryInterval while every refused stop timed out.
    [[nodiscard]] int RetryInterval() const;

    // Told after every change of the record (a run recorded, cleared or refused);
    // the id removes the listener again.
    int Listen(std::function<void()> listener);
    void Unlisten(int id);

    // What StopAll does with a stop that timed out and that the retries send: sent now
    // too, or carried by the retries (it counts as sent and waits for no time-out).
    enum class TimedOut { Resend, Carried };
    // Sends the stop of every recorded run in the order they were recorded. A run
    // whose stop was taken is cleared; a refused one stays recorded and is retried.
    // The caller reports the failures it gets back.
    [[nodiscard]] std::vector<Failure> StopAll(TimedOut timedOut = TimedOut::Resend);
    // Forgets every run and its retries, as the program's end does (a test's end).
    void Forget();

private:
    struct Run {
        int Id = 0;
        int Station = -1;
        StopCall Stop;
        RefusalHook Refusal;
        std::uint32_t Result = 0;
        bool Reported = false;
        bool Silent = false;
        // When the last periodic read of the station timed out.
        std::uint32_t SilentSince = 0;
        // Its refusal is being told: a stop asked meanwhile is this one.
        bool Refusing = false;
    };
    Run* Find(int id);
    [[nodiscard]] const Run* Find(int id) const;
    // Who tells the user of a refusal: the box at once, the box after the retries of
    // this round (none is held up while it is open), or the caller of StopAll.
    enum class Telling { Box, AfterRound, Caller };
    // A timed-out stop the retries send, asked again: the refusal on record answers.
    [[nodiscard]] bool Carried(const Run& run, Telling telling, TimedOut timedOut) const;
    // Sends, then clears or marks the run.
    std::uint32_t Send(int id, Telling telling, TimedOut timedOut = TimedOut::Carried);
    void Taken(int id);
    void Refuse(int id, std::uint32_t result, Telling telling);
    void ScheduleRetry();
    // Shows the box of a refusal not reported yet.
    void Report(int id);
    void Changed();

    std::vector<Run> runs_;
    Clock clock_;
    int nextId_ = 1;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextListener_ = 1;
    QPointer<QTimer> retry_;
    bool retrying_ = false;
};

// The program's registry.
[[nodiscard]] DriveRunRegistry& DriveRuns();
