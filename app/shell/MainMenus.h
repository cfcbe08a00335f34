// The main window's menu bar: every menu and item with its caption from the string
// table, and the items other parts enable, disable and connect.
#pragma once

class QAction;
class QMenu;
class QMenuBar;

struct MainMenus {
    QMenu* File = nullptr;
    QAction* Open = nullptr;
    QAction* Close = nullptr;
    QMenu* Save = nullptr;
    QAction* SaveNew = nullptr;
    QAction* SaveOld = nullptr;
    QMenu* SaveAs = nullptr;
    QAction* SaveAsNew = nullptr;
    QAction* SaveAsOld = nullptr;
    QAction* Print = nullptr;
    QAction* Exit = nullptr;
    QMenu* Settings = nullptr;
    QAction* SystemSettings = nullptr;
    QAction* CommSettings = nullptr;
    QAction* EnvironmentSettings = nullptr;
    QMenu* Parameter = nullptr;
    QAction* AllList = nullptr;
    QAction* FunctionalList = nullptr;
    QMenu* IndividualList = nullptr;
    QAction* UserGroup1 = nullptr;
    QAction* UserGroup2 = nullptr;
    QAction* BasicSettings = nullptr;
    QMenu* Monitor = nullptr;
    QAction* DataDisplay = nullptr;
    QAction* MeterDisplay = nullptr;
    QAction* Oscilloscope = nullptr;
    QAction* AlarmHistory = nullptr;
    QAction* Trace = nullptr;
    QMenu* Diagnosis = nullptr;
    QAction* VfdStatus = nullptr;
    QMenu* FaultDiagnosis = nullptr;
    QAction* DiagnosisAlarm = nullptr;
    QAction* DiagnosisNoAlarm = nullptr;
    QMenu* Test = nullptr;
    QAction* TestRun = nullptr;
    QAction* AutoTuning = nullptr;
    QMenu* Advanced = nullptr;
    QAction* Analyzer = nullptr;
    QMenu* Window = nullptr;
    QAction* Cascade = nullptr;
    QAction* Tile = nullptr;
    QMenu* Help = nullptr;
    QAction* Contents = nullptr;
    QAction* About = nullptr;
};

// Builds the menus into `bar` with the captions of the current language.
[[nodiscard]] MainMenus BuildMainMenus(QMenuBar& bar);
