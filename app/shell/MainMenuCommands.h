// The handlers of the main window's menus: every item refuses or acts as the menu
// rules say (single-instance child windows, the settings dialogs with the main window
// disabled, Cascade and Tile, the list of open windows, Contents and About), and the
// File items reach File Open, Save and Close through the main window's file host.
#pragma once

#include "app/shell/FileCommands.h"
#include "app/shell/MenuRules.h"

#include <QObject>

#include <functional>
#include <memory>

class ListWindow;
class QAction;
class MainMenuHost;

class MainMenuCommands : public QObject, public FileCommandHost {
public:
    // `print` prints the active child window; `copy` is the list windows' copy command.
    MainMenuCommands(MainMenuHost& main, std::function<void(QWidget&)> print, std::function<void(ListWindow&)> copy);
    ~MainMenuCommands() override;

    [[nodiscard]] FileCommands& Files() { return *files_; }
    // File > Open of the Basic Settings 1 window: its copy command.
    void SetBasicSettingsCopy(std::function<void(QWidget&)> copy) { basicCopy_ = std::move(copy); }
    // The dialogs File Open and Save ask with (tests answer them).
    void SetFileDialogs(std::unique_ptr<FileDialogs> dialogs);
    [[nodiscard]] FileDialogs& Dialogs() { return *dialogs_; }

    // Runs a menu command unless it refuses while the program is not ready.
    void Run(MenuCommand command);
    // File > Save of a list window that asks about its unsaved values (new format, a dialog).
    [[nodiscard]] int SaveList(ListWindow& list);
    // The same for the open child window of `kind`; `knownName` saves under the remembered name when there is one.
    [[nodiscard]] int SaveKind(int kind, bool knownName = false);
    // Exit: with unsaved system data and no open list window to ask, message 28; false keeps the program open.
    [[nodiscard]] bool MayExit();

    // FileCommandHost
    [[nodiscard]] QString ActiveForm() const override;
    [[nodiscard]] ChildFiles* ActiveFiles() override;
    [[nodiscard]] int OtherWindowCount() const override;
    void CloseActive() override;
    void CopyFromFile() override;
    void SystemFileLoaded() override;
    void RefreshListCaptions() override;
    void SetWaitCursor(bool wait) override;

private:
    void Connect(QAction* item, MenuCommand command);
    void ConnectMenus();
    // File > Save (`saveAs` false) or Save As of the active window.
    void Save(int oldFormat, bool saveAs);
    void FileMenuOpened();
    void FillWindowList();
    void ShowEnvironmentSettings();
    void ShowAbout();

    MainMenuHost& main_;
    std::function<void(QWidget&)> print_;
    std::function<void(QWidget&)> basicCopy_;
    std::function<void(ListWindow&)> copy_;
    std::unique_ptr<FileDialogs> dialogs_;
    CoreSystemFiles system_;
    std::unique_ptr<FileCommands> files_;
    QList<QAction*> windowList_;
};
