// The drive link creates its object through the class registry, so the program
// registers the two servers beside it whenever the registry names other files for
// them or none: on a first start, after its folder was moved or copied, for a new
// user. The setup never has to know where the program will run.
#pragma once

#include <string>

// Registers TalbridgeInv, then TalInvAut, of the folder `programDir` unless the
// registry already names exactly those files. Empty when both are registered;
// otherwise one line for each server that could not be registered.
[[nodiscard]] std::string RegisterProgramServers(const std::string& programDir);
