/*
 * Connects the Copy command of the list files to the shell. InstallListCopy puts two hooks into
 * the main window's set, and each looks up the main window when it is called and then runs
 * CopyFromFile with a fresh CopyHooks from HooksFor. Those hooks lead back to the shell's dialogs,
 * captions and busy state.
 */
#include "app/main/ListCopyHooks.h"

#include "app/paramfiles/CopyCommand.h"
#include "app/params/BasicSettingsDisplay.h"
#include "app/params/ListWindow.h"
#include "app/shell/BusyWindow.h"
#include "app/shell/FileRoutes.h"
#include "app/shell/MainMenuCommands.h"
#include "app/shell/frmMainFlame.h"
#include "app/transfer/frmCopySelect.h"

#include <QPointer>
#include <QWidget>

namespace {

CopyHooks HooksFor(frmMainFlame& main, QWidget* target)
{
    CopyHooks hooks;
    // The hooks hold the main window by reference, so they may be used only while it exists; they
    // are built anew for each copy.
    hooks.AskOpen = [&main](const CopyDialogSpec& spec) {
        FileDialogSpec dialog;
        dialog.Filter = spec.Filter;
        dialog.FilterIndex = spec.FilterIndex;
        dialog.DefaultExt = spec.DefaultExt;
        dialog.Flags = spec.Flags;
        return main.MenuCommands().Dialogs().AskOpen(dialog);
    };
    hooks.NameFits = [](const QString& path, const QString& ext) { return OpenNameFits(path, ext); };
    hooks.SelectSource = [](int& station, int& column, const std::vector<int>& stations) {
        return CopySelectShow(station, column, stations);
    };
    hooks.SetUiReady = [](int ready) { SetUiReady(ready); };
    // QPointer turns null when the widget is destroyed, so the check works even if the window is
    // closed while a dialog is open. A raw pointer could not tell.
    hooks.TargetAlive = [window = QPointer<QWidget>(target)] { return !window.isNull(); };
    hooks.RefreshCaptions = [&main] { main.MenuCommands().RefreshListCaptions(); };
    return hooks;
}

}  // namespace

void InstallListCopy(MainWindowHooks& hooks, std::function<frmMainFlame*()> main)
{
    hooks.CopyFromFile = [main](ListWindow& list) {
        if (frmMainFlame* frame = main()) {
            // The cast gives null for a list that is not a widget, and TargetAlive then answers
            // false from the start.
            CopyFromFile(list, HooksFor(*frame, dynamic_cast<QWidget*>(&list)));
        }
    };
    hooks.CopyIntoBasicSettings = [main](QWidget& window) {
        frmMainFlame* frame = main();
        // The hook receives a plain widget, so a window of another type, or a call before the main
        // window exists, does nothing.
        if (auto* view = dynamic_cast<BasicSettingsView*>(&window); view != nullptr && frame != nullptr) {
            CopyFromFile(*view, HooksFor(*frame, &window));
        }
    };
}
