// Tests and benchmarks run their own drivesim: this starts it on a fresh
// pseudo-terminal, sends it control commands and ends it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace drivesim {

class DrivesimProcess {
public:
    // Starts drivesim with `arguments`; null with `error` when it did not come up.
    [[nodiscard]] static std::unique_ptr<DrivesimProcess> Start(const std::vector<std::string>& arguments,
                                                                std::string& error);
    ~DrivesimProcess();
    DrivesimProcess(const DrivesimProcess&) = delete;
    DrivesimProcess& operator=(const DrivesimProcess&) = delete;

    [[nodiscard]] const std::string& PtyPath() const { return ptyPath_; }
    // Points serial port `port` at the pseudo-terminal (KELDARE_PORTn).
    void UseAsPort(int port) const;
    // Sends one control command; its answer line ("ok ..." or "error ...").
    [[nodiscard]] std::string Command(const std::string& line);
    // The same, with the lines the command printed before its answer line (such as
    // the station lines of "status"), each ended by a line feed.
    [[nodiscard]] std::string CommandWithOutput(const std::string& line);
    // When station `station`'s requests that met a fault (since the last traffic reset)
    // arrived, in microseconds of the steady clock, oldest first; empty when drivesim
    // did not say.
    [[nodiscard]] std::vector<std::int64_t> FaultedTimes(int station);
    // The same of several stations together (not in order).
    [[nodiscard]] std::vector<std::int64_t> FaultedTimes(const std::vector<int>& stations);

private:
    DrivesimProcess(pid_t pid, int toChild, int fromChild) : pid_(pid), toChild_(toChild), fromChild_(fromChild) {}
    [[nodiscard]] bool ReadLine(std::string& line, int timeoutMs);

    pid_t pid_;
    int toChild_;
    int fromChild_;
    std::string buffered_;
    std::string ptyPath_;
};

}  // namespace drivesim
