// The main window's menu commands as plain decisions: which commands refuse while a
// window loads (UiReady 0), which child-window kind an item opens, and where Tile
// puts the child windows.
#pragma once

#include <QRect>
#include <QSize>

#include <vector>

enum class MenuCommand {
    Open,
    Close,
    Save,  // either format, from the Save or the Save As submenu
    Print,
    Exit,
    SystemSettings,
    CommSettings,
    EnvironmentSettings,
    AllList,
    FunctionalList,
    UserGroup1,
    UserGroup2,
    BasicSettings,
    DataDisplay,
    MeterDisplay,
    Oscilloscope,
    AlarmHistory,
    Trace,
    VfdStatus,
    DiagnosisAlarm,
    DiagnosisNoAlarm,
    TestRun,
    AutoTuning,
    Analyzer,
    Cascade,
    Tile,
    WindowList,  // an entry of the Window menu's list of open windows
    Contents,
    About,
    FileMenuOpened,
};

// False when the command does nothing while UiReady is `uiReady`: every command
// refuses at 0 but the save items, the two individual lists and opening the File menu.
[[nodiscard]] bool MenuCommandRuns(MenuCommand command, int uiReady);

// The child-window kind the command shows (single instance), -1 for other commands.
[[nodiscard]] int WindowKindOf(MenuCommand command);

// Tile: the windows one above the other, each the full width of `area`, the heights
// shared out from the top (the last takes what is left).
[[nodiscard]] std::vector<QRect> TileOneAboveTheOther(int count, QSize area);
