// What the uninstaller tells the user, apart from how it is shown: its command line,
// whether there is a display to ask on, the question before anything is removed and
// the account afterwards of what was removed and what stayed.
#pragma once

#include "tools/st6unst/RemoveInstalled.h"

#include <optional>
#include <string>

struct UninstallOptions {
    bool Yes = false;  // -y: the question is answered Yes without asking
    std::string Log;   // -n LOG
};

// "[-y] -n LOG" in any order; nullopt for anything else.
[[nodiscard]] std::optional<UninstallOptions> ParseUninstallOptions(int argc, const char* const* argv);

// A display to show boxes on: DISPLAY or WAYLAND_DISPLAY set and the Qt platform
// not one that shows nothing (offscreen, minimal). Null pointers read as unset.
[[nodiscard]] bool HasDisplay(const char* display, const char* waylandDisplay, const char* qtPlatform);

// The question asked once before anything is removed.
[[nodiscard]] std::string ConfirmationText(const std::string& logPath);
// Said instead when there is no display to ask on and no -y.
[[nodiscard]] std::string NotAskedText(const std::string& logPath);

// The account of a removal: how many files, folders and registrations went, then
// every one that stayed (not removed, with its reason, or kept for the user's files
// in it).
[[nodiscard]] std::string ResultText(const RemovalReport& report);
// Every file and folder removed, one a line.
[[nodiscard]] std::string RemovedList(const RemovalReport& report);
