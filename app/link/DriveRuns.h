// The drives started from the PC (test run, auto-tuning): the station and the stop
// call of each run, recorded by the window that started it and cleared when it
// stopped. Going OFFLINE and ending the program send every recorded stop first, so
// no drive the program started is left running without a stop having been sent.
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

    // Sends the stop of every recorded run in the order they were recorded. A run
    // whose stop was taken is cleared; a failed one stays recorded so the stop can be
    // sent again. Returns the failures.
    [[nodiscard]] std::vector<Failure> StopAll();

private:
    struct Run {
        int Id = 0;
        int Station = -1;
        StopCall Stop;
    };
    std::vector<Run> runs_;
    int nextId_ = 1;
};

// The program's registry.
[[nodiscard]] DriveRunRegistry& DriveRuns();
