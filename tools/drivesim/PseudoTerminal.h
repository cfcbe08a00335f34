// The pseudo-terminal that the simulated drives answer on: the master side is
// ours, the slave device is the serial port the PC side opens.
#pragma once

#include <memory>
#include <string>

namespace drivesim {

class PseudoTerminal {
public:
    // Null (with errno set) when no pseudo-terminal can be had.
    [[nodiscard]] static std::unique_ptr<PseudoTerminal> Open();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    [[nodiscard]] int Master() const { return master_; }
    [[nodiscard]] const std::string& SlavePath() const { return slavePath_; }

private:
    PseudoTerminal(int master, int slave, std::string path)
        : master_(master), slave_(slave), slavePath_(std::move(path))
    {
    }

    int master_;
    int slave_;  // kept open so the master never sees a hang-up between clients
    std::string slavePath_;
};

}  // namespace drivesim
