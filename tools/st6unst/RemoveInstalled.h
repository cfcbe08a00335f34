// The uninstaller's work: removes the files an installation log lists, only inside
// the log's own folder, never through a symbolic link, then the folders they leave
// empty, then the log, and says what it removed and what stayed. A log that is
// itself a symbolic link removes nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct RemovalReport {
    std::vector<std::string> Removed;
    // One line for each file or folder that could not or may not be removed, with
    // the reason.
    std::vector<std::string> Kept;
    // The folders that stayed because they hold files the installation did not put
    // there (the user's own).
    std::vector<std::string> Stayed;
};

// Called once, before anything is removed, with the full path of every file the
// log lists inside its folder; adds what it did and could not do to the report.
using BeforeRemoval = std::function<void(const std::vector<std::string>& files, RemovalReport& report)>;

// `logPath` holds one installed file per line, relative to the log's folder or a
// full path inside it. Lines naming anything else, or holding a NUL character, are
// refused and reported. The log is taken as it is (never through a link); only its
// folder is resolved.
[[nodiscard]] RemovalReport RemoveInstalled(const std::string& logPath, const BeforeRemoval& beforeRemoval = {});
