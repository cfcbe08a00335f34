// Folders that decide what the programs load or lock must be the user's own:
// owned by the user, mode 0700, and a folder rather than a link to one. Also where
// the user's own configuration lives.
#pragma once

#include <string>

namespace platform {

// Empty when `path` is the user's own folder; else why it is not.
[[nodiscard]] std::string PrivateFolderProblem(const std::string& path);

// The folder "<name>-<uid>" in the temporary folder, made with mode 0700 when
// missing. Empty, with `problem` saying why, when it exists and is not the user's own.
[[nodiscard]] std::string PrivateTempFolder(const std::string& name, std::string& problem);

// The user's configuration folder of `program`: "$XDG_CONFIG_HOME/<program>", or
// "$HOME/.config/<program>" when that variable is unset or no absolute path; empty
// when neither gives one. The folder is not made.
[[nodiscard]] std::string UserConfigFolder(const std::string& program);

}  // namespace platform
