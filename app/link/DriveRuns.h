// The drives started from the PC (test run, auto-tuning): the station and the stop
// call of each run, recorded by the window that started it and cleared when it
// stopped. Going OFFLINE and ending the program send every recorded stop first, so
// no drive the program started is left running without a stop having been sent.
// A stop the drive refused stays on record as refused until one is taken, so the
// main window can show it for as long as the motor may still run.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class DriveRunRegistry {
public:
    // Sends the stop; 0 when the drive took it.
    using StopCall = std::function<std::uint32_t()>;

    struct Failure {
        int Station = -1;
        std::uint32_t Result = 0;
    };

    // Records a run; the id clears it again.
    int Register(int station, StopCall stop);
    void Clear(int id);
    [[nodiscard]] bool Empty() const { return runs_.empty(); }
    [[nodiscard]] std::vector<int> Stations() const;

    // The run's last stop was refused with `result` (not 0); cleared with the run.
    void SetRefused(int id, std::uint32_t result);
    // The runs whose last stop was refused, in the order they were recorded.
    [[nodiscard]] std::vector<Failure> Refused() const;
    // Told after every change of the record (a run recorded, cleared or refused).
    void SetChangeHook(std::function<void()> hook) { changed_ = std::move(hook); }

    // Sends the stop of every recorded run in the order they were recorded. A run
    // whose stop was taken is cleared; a failed one stays recorded, as refused, so the
    // stop can be sent again. Returns the failures.
    [[nodiscard]] std::vector<Failure> StopAll();

private:
    struct Run {
        int Id = 0;
        int Station = -1;
        StopCall Stop;
        std::uint32_t Refusal = 0;
    };
    void Changed() const;

    std::vector<Run> runs_;
    int nextId_ = 1;
    std::function<void()> changed_;
};

// The program's registry.
[[nodiscard]] DriveRunRegistry& DriveRuns();
