// What the main window asks of the parts that come with later windows.
#pragma once

#include <functional>

class ListWindow;
class QWidget;

struct MainWindowHooks {
    // The change list of the command bar (by default the transfer's change list).
    std::function<void()> ChangeList;
    // Copy values from a file into the active list.
    std::function<void(ListWindow&)> CopyFromFile;
    // The same into the Basic Settings 1 window (File > Open there).
    std::function<void(QWidget& window)> CopyIntoBasicSettings;
    // The individual-list editor for list 1 or 2, shown modally.
    std::function<void(int list)> EditIndividualList;
    // File > Print and Ctrl+P: prints the active child window.
    std::function<void(QWidget& window)> PrintActiveWindow;
};
