// The main window's menu commands as plain decisions: which commands refuse while a
// window loads (UiReady 0) and which child-window kind an item opens.
#pragma once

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
