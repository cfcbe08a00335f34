// Ending the program from anywhere in start-up: the routine that decides throws
// ProgramEnd, and Main catches it, so nothing is saved and no window is asked.
#pragma once

#include <stdexcept>

class ProgramEnd : public std::runtime_error {
public:
    explicit ProgramEnd(int exitCode = 1) : std::runtime_error("program end"), exitCode_(exitCode) {}
    [[nodiscard]] int ExitCode() const { return exitCode_; }

private:
    int exitCode_;
};
