// The uninstaller's work: removes the files an installation log lists, only inside
// the log's own folder, never through a symbolic link, then the folders they leave
// empty, then the log, and says what it could not remove.
#pragma once

#include <string>
#include <vector>

struct RemovalReport {
    std::vector<std::string> Removed;
    // One line for each file or folder that stayed, with the reason.
    std::vector<std::string> Kept;
};

// `logPath` holds one installed file per line, relative to the log's folder or a
// full path inside it. Lines naming anything else are refused and reported.
[[nodiscard]] RemovalReport RemoveInstalled(const std::string& logPath);
