// What the trace windows ask of the main window around them: its busy state and busy
// window, the configured font, the command bar for a window, the bookkeeping of the
// active child, and for the trace window the File items, the shortcut keys and the
// station spin button. A hook left empty does nothing (or answers false).
#pragma once

#include <QString>
#include <Qt>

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

    // The File menu: whether item 0 Open, 3 Save, 4 Save As or 5 Print is enabled, and
    // the commands (a save under the remembered name when `knownName` and one is known).
    std::function<bool(int item)> FileItemEnabled;
    std::function<void()> FileOpen;
    std::function<void(bool knownName)> FileSave;
    std::function<void(QWidget&)> PrintActiveWindow;
    // The main window's shortcuts for a key pressed in the window; true when taken.
    std::function<bool(int qtKey, Qt::KeyboardModifiers modifiers)> CommonKeyDown;
    // The main window's station spin button.
    std::function<bool()> StationSpinEnabled;
    std::function<void(bool)> SetStationSpinEnabled;
    // The trace window holds trace data (the File items Save, Save As and Print follow it).
    std::function<void(bool)> SetTraceDataLoaded;
};
