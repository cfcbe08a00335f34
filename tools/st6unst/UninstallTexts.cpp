/*
 * Works out the uninstaller's answers and texts from its arguments alone: it reads no environment,
 * touches no files and shows nothing itself. The caller parses the command line first, asks with
 * the confirmation text or prints the text that there is no display, and formats the report after
 * the removal.
 */
#include "tools/st6unst/UninstallTexts.h"

#include <cstring>

namespace {

bool Set(const char* value)
{
    return value != nullptr && *value != '\0';
}

// Works on the path as given, without resolving links, so the question shows the folder as the
// user wrote it.
std::string FolderOf(const std::string& logPath)
{
    const std::size_t slash = logPath.rfind('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : logPath.substr(0, slash);
}

}  // namespace

std::optional<UninstallOptions> ParseUninstallOptions(int argc, const char* const* argv)
{
    UninstallOptions options;
    bool named = false;
    for (int k = 1; k < argc; ++k) {
        // A second -y fails this test and falls through to the refusal at the end.
        if (std::strcmp(argv[k], "-y") == 0 && !options.Yes) {
            options.Yes = true;
        } else if (std::strcmp(argv[k], "-n") == 0 && !named && k + 1 < argc) {
            // Takes the next argument whatever it looks like, so "-n -y" names a log called "-y".
            options.Log = argv[++k];
            named = true;
        } else {
            return std::nullopt;
        }
    }
    if (!named || options.Log.empty()) {
        return std::nullopt;
    }
    return options;
}

bool HasDisplay(const char* display, const char* waylandDisplay, const char* qtPlatform)
{
    // The Qt platform decides first: with "offscreen" the answer is no even when DISPLAY is set.
    if (Set(qtPlatform) && (std::strcmp(qtPlatform, "offscreen") == 0 || std::strcmp(qtPlatform, "minimal") == 0)) {
        return false;
    }
    return Set(display) || Set(waylandDisplay);
}

std::string ConfirmationText(const std::string& logPath)
{
    return "Remove the installation in " + FolderOf(logPath) + "?\nThe files that its log " + logPath +
           " lists are removed; files you added there stay.";
}

std::string NotAskedText(const std::string& logPath)
{
    return ConfirmationText(logPath) + "\nThere is no display to ask on: nothing was removed. Run st6unst -y -n " +
           logPath + " to remove it.";
}

std::string ResultText(const RemovalReport& report)
{
    // Counts the entries of Removed, among which the log, emptied folders and "(registration)"
    // lines each count as one.
    std::string text = std::to_string(report.Removed.size()) + " files, folders and registrations were removed.";
    if (!report.Kept.empty()) {
        text += "\nNot removed:";
        for (const std::string& kept : report.Kept) {
            text += "\n  " + kept;
        }
    }
    if (!report.Stayed.empty()) {
        text += "\nKept, as they hold files that were not installed:";
        for (const std::string& folder : report.Stayed) {
            text += "\n  " + folder;
        }
    }
    return text;
}

std::string RemovedList(const RemovalReport& report)
{
    std::string text;
    for (const std::string& removed : report.Removed) {
        text += removed + "\n";
    }
    return text;
}
