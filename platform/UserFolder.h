// Folders that decide what the programs load or lock must be the user's own:
// owned by the user, mode 0700, and a folder rather than a link to one.
#pragma once

#include <string>

namespace platform {

// Empty when `path` is the user's own folder; else why it is not.
[[nodiscard]] std::string PrivateFolderProblem(const std::string& path);

// The folder "<name>-<uid>" in the temporary folder, made with mode 0700 when
// missing. Empty, with `problem` saying why, when it exists and is not the user's own.
[[nodiscard]] std::string PrivateTempFolder(const std::string& name, std::string& problem);

}  // namespace platform
