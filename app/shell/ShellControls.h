// The main window as the child-window host drives it: applying the command state and
// an activation or closing to the shared controls, and the setting panel and hooks a
// list window is built with.
#pragma once

#include "app/params/ListHooks.h"

#include <QString>

struct ActivationState;
struct CommandState;
class SettingPanel;
class QWidget;

class ShellControls {
public:
    virtual ~ShellControls() = default;
    virtual void ApplyCommandState(const CommandState& state) = 0;
    // `title` is the title of the window's kind ("" when closing).
    virtual void ApplyActivation(const ActivationState& state, const QString& title) = 0;
    // A list window that is no longer active takes its strips away.
    virtual void HideStrips(bool settingArea, bool commandBar) = 0;
    [[nodiscard]] virtual SettingPanel& Panel() = 0;
    [[nodiscard]] virtual ListHooks Hooks() = 0;
    // File > Save of the open child window of `kind` (new format, a dialog unless
    // `knownName` and a name is remembered): kFileSaved, kFileSaveCancelled or kFileSaveFailed.
    [[nodiscard]] virtual int SaveWindow(int kind, bool knownName = false) = 0;
    // File > Open on the active child window, and File > Print of `window`.
    virtual void OpenFile() {}
    virtual void PrintWindow(QWidget& /*window*/) {}
    // Whether File item 0 Open, 3 Save, 4 Save As or 5 Print is enabled.
    [[nodiscard]] virtual bool FileItemEnabled(int /*item*/) const { return false; }
    // The station spin button, when there is one.
    [[nodiscard]] virtual QWidget* StationSpin() const { return nullptr; }
};
