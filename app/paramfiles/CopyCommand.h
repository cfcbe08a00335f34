// The Copy command of the list windows (the Copy button, File > Open and Alt+Y): the
// open dialog, then by the chosen name's extension a parameter list file (one of its
// value columns into the list) or one station of another system file (its present or
// updated side into the list, or its basic-settings answers into Basic Settings 1).
// The dialogs come in through hooks, so the command is tested without a screen.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class BasicSettingsView;
class ListWindow;

// The open dialog as the command sets it up.
struct CopyDialogSpec {
    QString Filter;  // "Name(*.x)|*.x|..." pairs
    int FilterIndex = 1;
    QString DefaultExt;  // without the dot
    int Flags = 0;
};

struct CopyHooks {
    // The open dialog: the chosen path, nothing when cancelled.
    std::function<std::optional<QString>(const CopyDialogSpec&)> AskOpen;
    // Whether a chosen name has a dot in its name and the default extension.
    std::function<bool(const QString& path, const QString& defaultExt)> NameFits;
    // The copy-source dialog: `station` in the count of stations offered (-1 none) and
    // out the chosen one, `column` out 0 present or 1 updated; false when cancelled.
    std::function<bool(int& station, int& column, const std::vector<int>& stations)> SelectSource;
    // -1 ready, 0 busy (Basic Settings 1; list windows use their own hooks).
    std::function<void(int)> SetUiReady;
    // False once the target window is gone.
    std::function<bool()> TargetAlive;
    // The captions of the list windows after a list file became the station's.
    std::function<void()> RefreshCaptions;
};

// The dialog of the list windows: every file kind, the parameter-file entry when the
// current station has a list file, else the system-file entry.
[[nodiscard]] CopyDialogSpec ListCopyDialog();
// The dialog of Basic Settings 1: system files only.
[[nodiscard]] CopyDialogSpec BasicCopyDialog();

// The command on a list window.
void CopyFromFile(ListWindow& window, const CopyHooks& hooks);
// The command on Basic Settings 1: a system file's station answers into the window.
void CopyFromFile(BasicSettingsView& view, const CopyHooks& hooks);
