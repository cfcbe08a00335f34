// The keyboard shortcuts every child window passes its key presses to, and the
// second set of the parameter windows. The main window carries out the actions
// through ShortcutHost; a key the shortcuts take is consumed (its code set to 0).
#pragma once

#include "app/core/WindowHelpers.h"

class QWidget;

class ShortcutHost {
public:
    virtual ~ShortcutHost() = default;
    [[nodiscard]] virtual bool MainWindowActive() const = 0;
    [[nodiscard]] virtual bool MainWindowEnabled() const = 0;
    virtual void ShowDebugWindow() = 0;
    virtual void LineControl() = 0;
    virtual void ChangeDrvMode(int mode) = 0;
    virtual void FocusStationBox() = 0;
    // One action of the parameter window that is the main window's active child.
    virtual void RunParamAction(ParamKeyAction action) = 0;
};

// `control`, when given, gets the focus on Esc. Errors of the actions are ignored.
void CommonKeyDown(int& keyCode, int shift, ShortcutHost& host, QWidget* control = nullptr);

// Called by the parameter windows after CommonKeyDown.
void ParamFormKeyDown(int& keyCode, int shift, ShortcutHost& host);
