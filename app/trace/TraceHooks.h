// What the trace windows ask of the main window around them: its busy state and busy
// window, the configured font, the command bar for a window and the bookkeeping of
// the active child. A hook left empty does nothing.
#pragma once

#include <QString>

#include <functional>

class QWidget;

struct TraceHooks {
    // -1 ready, 0 busy (hourglass, the main window's commands do nothing).
    std::function<void(int)> SetUiReady;
    // -1 shows the busy window with caption and message, anything else hides it.
    std::function<void(int, const QString&, const QString&)> ShowBusyWindow;
    // The configured user-interface font on every control of a form.
    std::function<void(QWidget&)> ApplyUiFont;
    // The command bar and File menu for the form's window kind.
    std::function<void(QWidget&)> UpdateCommandState;
    // The active-child bookkeeping: 0 when a window activates, 1 when it goes.
    std::function<void(int)> ChildActivated;
};
