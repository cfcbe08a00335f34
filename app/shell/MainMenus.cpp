/*
 * Builds the whole menu bar in one pass and returns pointers to its menus and items. Small helpers
 * create each entry from a string table number and give it a fixed object name; the order of the
 * calls is the order on screen. Nothing is connected or disabled here: MainMenuCommands attaches
 * the handlers, and the helpers in MainControlStates switch items on and off later. Qt's menu
 * objects own the entries, so the returned structure can be copied freely but must not outlive the
 * bar.
 */
#include "app/shell/MainMenus.h"

#include "app/core/StringTable.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <tuple>
#include <utility>

namespace {

QMenu* AddMenu(QMenuBar& bar, int text, const char* name)
{
    QMenu* menu = bar.addMenu(LoadText(text));
    // The object name does not depend on the caption's language, so a menu can be found by it
    // whichever language is loaded.
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QMenu* AddSubMenu(QMenu& parent, int text, const char* name)
{
    QMenu* menu = parent.addMenu(LoadText(text));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* AddItem(QMenu& menu, int text, const char* name)
{
    QAction* item = menu.addAction(LoadText(text));
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

// The two formats of a save command: new (Ver3) and old (Ver1,2).
std::pair<QAction*, QAction*> AddFormats(QMenu& menu, const char* newName, const char* oldName)
{
    // Save and Save As show the same two captions, 61 and 69; only the object names tell their
    // items apart. The new format comes first in the pair.
    return {AddItem(menu, 61, newName), AddItem(menu, 69, oldName)};
}

}  // namespace

MainMenus BuildMainMenus(QMenuBar& bar)
{
    // The pointers start as null and each is filled before the return, so users of the structure
    // need no null checks.
    MainMenus m;
    m.File = AddMenu(bar, 9, "mnuFile");
    m.Open = AddItem(*m.File, 10, "mnuFileOpen");
    // Qt ignores the shortcut of a disabled action, so disabling Open also switches off Ctrl+O.
    m.Open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m.Close = AddItem(*m.File, 11, "mnuFileClose");
    m.File->addSeparator();
    m.Save = AddSubMenu(*m.File, 60, "mnuFileSave");
    // The tie must keep the order new, old of AddFormats; swapped, each item would save in the
    // other format.
    std::tie(m.SaveNew, m.SaveOld) = AddFormats(*m.Save, "mnuFileSaveNew", "mnuFileSaveOld");
    m.SaveAs = AddSubMenu(*m.File, 12, "mnuFileSaveAs");
    std::tie(m.SaveAsNew, m.SaveAsOld) = AddFormats(*m.SaveAs, "mnuFileSaveAsNew", "mnuFileSaveAsOld");
    m.Print = AddItem(*m.File, 13, "mnuFilePrint");
    m.Print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m.Exit = AddItem(*m.File, 14, "mnuFileExit");

    m.Settings = AddMenu(bar, 15, "mnuSysEdit");
    m.SystemSettings = AddItem(*m.Settings, 16, "mnuSystemSettings");
    m.Settings->addSeparator();
    m.CommSettings = AddItem(*m.Settings, 17, "mnuCommSettings");
    m.Settings->addSeparator();
    m.EnvironmentSettings = AddItem(*m.Settings, 18, "mnuEnvironmentSettings");

    // This menu is enabled and disabled as a whole through its menuAction, so its items need no
    // state of their own.
    m.Parameter = AddMenu(bar, 19, "mnuParameter");
    m.AllList = AddItem(*m.Parameter, 20, "mnuAllList");
    m.FunctionalList = AddItem(*m.Parameter, 21, "mnuFunctionalList");
    m.IndividualList = AddSubMenu(*m.Parameter, 22, "mnuIndividualList");
    m.UserGroup1 = AddItem(*m.IndividualList, 23, "mnuUserGroup1");
    m.IndividualList->addSeparator();
    m.UserGroup2 = AddItem(*m.IndividualList, 24, "mnuUserGroup2");
    m.BasicSettings = AddItem(*m.Parameter, 25, "mnuBasicSettings");

    m.Monitor = AddMenu(bar, 26, "mnuDisplay");
    m.DataDisplay = AddItem(*m.Monitor, 27, "mnuDataDisplay");
    m.MeterDisplay = AddItem(*m.Monitor, 28, "mnuMeterDisplay");
    m.Oscilloscope = AddItem(*m.Monitor, 29, "mnuOscilloscope");
    m.AlarmHistory = AddItem(*m.Monitor, 30, "mnuAlarmHistory");
    // Text numbers do not follow the menu order: 180 comes after 30 here, so an entry's place
    // cannot be derived from its number.
    m.Trace = AddItem(*m.Monitor, 180, "mnuTrace");

    m.Diagnosis = AddMenu(bar, 31, "mnuErrCheck");
    m.VfdStatus = AddItem(*m.Diagnosis, 32, "mnuVfdStatus");
    m.Diagnosis->addSeparator();
    m.FaultDiagnosis = AddSubMenu(*m.Diagnosis, 33, "mnuFaultDiagnosis");
    m.DiagnosisAlarm = AddItem(*m.FaultDiagnosis, 34, "mnuDiagnosisAlarm");
    m.DiagnosisNoAlarm = AddItem(*m.FaultDiagnosis, 35, "mnuDiagnosisNoAlarm");

    // EnableLineMenus greys out the entry in the bar, which puts both items out of reach without
    // disabling them one by one.
    m.Test = AddMenu(bar, 36, "mnuTest");
    m.TestRun = AddItem(*m.Test, 37, "mnuTestRun");
    m.AutoTuning = AddItem(*m.Test, 38, "mnuAutoTuning");

    m.Advanced = AddMenu(bar, 181, "mnuAdvanced");
    m.Analyzer = AddItem(*m.Advanced, 182, "mnuAnalyzer");

    // Only the fixed items are made here. FillWindowList appends a separator and the open windows
    // below them each time the menu opens.
    m.Window = AddMenu(bar, 39, "mnuWindowMenu");
    m.Cascade = AddItem(*m.Window, 40, "mnuCascade");
    m.Tile = AddItem(*m.Window, 41, "mnuTile");

    m.Help = AddMenu(bar, 42, "mnuHelpMenu");
    m.Contents = AddItem(*m.Help, 59, "mnuContents");
    m.Help->addSeparator();
    m.About = AddItem(*m.Help, 62, "mnuAbout");
    return m;
}
