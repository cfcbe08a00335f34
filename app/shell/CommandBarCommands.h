// The command bar's buttons and the Edit button on the active child window's list (help
// on the selected parameter, change list, initialise, copy from a file, the block and
// single reads and writes, the individual-list editor), and the setting area's boxes
// following the active list; the parameter keys of a list window.
#pragma once

#include "app/core/WindowHelpers.h"
#include "app/shell/MainStrips.h"

#include <functional>

class ChildWindowHost;
class QWidget;
struct MainWindowHooks;

class CommandBarCommands {
public:
    // `focusActiveChild` gives the focus back to the active child window after a command.
    CommandBarCommands(ChildWindowHost& host, const MainWindowHooks& hooks, QWidget& frame, const MainStrips& strips,
                       std::function<void()> focusActiveChild)
        : host_(host), hooks_(hooks), frame_(frame), strips_(strips), focusActiveChild_(std::move(focusActiveChild))
    {
    }

    // One command-bar button.
    void Run(CommandButton button);
    // The Edit button: the individual-list editor of the active individual list.
    void EditIndividualList();
    // A parameter key of a list window: its command, or the focus to a setting box.
    void RunParamAction(ParamKeyAction action);
    // The parameter number box was left: it shows the active list's selected number.
    void ParamNoLeft();
    // A key released in the set value box: the value goes to the active list's row, or
    // is refused aloud when the number box names no parameter.
    void SetValueKeyReleased(int keyCode);

private:
    ChildWindowHost& host_;
    const MainWindowHooks& hooks_;
    QWidget& frame_;
    const MainStrips& strips_;
    std::function<void()> focusActiveChild_;
};
