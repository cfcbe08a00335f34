// The answer to one control command: its text and whether drivesim ends.
#pragma once

#include <string>

namespace drivesim {

struct CommandResult {
    bool quit = false;
    std::string answer;
};

}  // namespace drivesim
