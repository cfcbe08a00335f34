// The program folder: the folder that holds the running executable.
#pragma once

#include <string>

namespace platform {

// Absolute path without a trailing slash.
[[nodiscard]] std::string ExecutableDir();

}  // namespace platform
