// The MDI main window of the program: the frame every child window opens in, with
// the title strip (station selection, operation mode, ONLINE/OFFLINE), the setting
// area for direct parameter entry, the command bar of the list operations and the
// menus; the error-check timer that drives the cyclic status polling.
#pragma once

#include "app/core/widgets/KeyShortcuts.h"
#include "app/link/DriveRuns.h"
#include "app/link/LateTickGate.h"
#include "app/params/SettingPanel.h"
#include "app/shell/MainMenuHost.h"
#include "app/shell/MainMenus.h"
#include "app/shell/MainStripInput.h"
#include "app/shell/MainStrips.h"
#include "app/shell/MainWindowHooks.h"
#include "app/shell/ShellControls.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

class ChildWindowHost;
class CommandBarCommands;
class LineControlSequence;
class ListWindow;
class MainMenuCommands;
class MainPollingHost;
class OnlineProgress;
class QLabel;
class QMdiArea;
class QTimer;

class frmMainFlame : public QMainWindow,
                     public ShortcutHost,
                     public SettingPanel,
                     public ShellControls,
                     public MainMenuHost,
                     public MainStripActions {
public:
    explicit frmMainFlame(QWidget* parent = nullptr, MainWindowHooks hooks = {});
    ~frmMainFlame() override;

    [[nodiscard]] QMdiArea* MdiArea() const override { return mdiArea_; }
    [[nodiscard]] QLabel* DriveModeLabel() const { return strips_.ModeLabel; }
    [[nodiscard]] const QString& DriveModeTag() const { return modeTag_; }
    [[nodiscard]] QTimer* ErrCheckTimer() const { return tmrErrCheck_; }
    [[nodiscard]] const MainStrips& Strips() const { return strips_; }
    [[nodiscard]] const MainMenus& Menus() const override { return menus_; }
    [[nodiscard]] ChildWindowHost& Children() const override { return *host_; }
    [[nodiscard]] QWidget& Frame() override { return *this; }
    [[nodiscard]] MainMenuCommands& MenuCommands() const { return *menuCommands_; }

    // Shows the window maximised over the screen's available area.
    void ShowMaximized();
    // Toggles OFFLINE and ONLINE (going ONLINE shows its progress and can be cancelled).
    // Going OFFLINE first stops every drive run started from the PC; when a stop fails
    // the program says so and stays ONLINE.
    void LineControl() override;
    // Sets the current station's operation mode: 0 EXT, 1 PU, 2 LNK.
    void ChangeDrvMode(int mode) override;
    // The System menu's communication settings: the dialog, with this window disabled until it closes.
    void ShowCommSettingsDialog() override;
    // Shows the child window of `kind` (opening it when it is not open) and activates it.
    void OpenChild(int kind) override;
    // After a system file was read: the configured stations, the first one current, the
    // station box and spin, the menus and the system settings window follow.
    void ShowLoadedSystem() override;
    // Ctrl+Shift+F2: the debug window, modally.
    void ShowDebugWindow() override;
    // A spin arrow: up to the next configured station, down to the previous one.
    void StepStation(bool up) override;
    // The station box was left: its station becomes current when it may.
    void LeaveStationBox() override;
    // The double click on the mode label: the last failed mode change again.
    void ShowModeError() override;
    // One command-bar button on the active child window.
    void RunCommand(CommandButton button) override;
    // The Edit button: the individual-list editor of the active individual list.
    void EditIndividualList() override;
    // The main window's own keys; true when the key was taken.
    bool MainFormKeyDown(int keyCode, int shift) override;
    // The focus back to the active child window.
    void FocusActiveChild() override;

    // ShortcutHost
    [[nodiscard]] bool MainWindowActive() const override;
    [[nodiscard]] bool MainWindowEnabled() const override { return isEnabled(); }
    void FocusStationBox() override;
    void RunParamAction(ParamKeyAction action) override;

    // SettingPanel
    [[nodiscard]] QString ParamNo() const override;
    void SetParamNo(const QString& text) override;
    [[nodiscard]] QString Value() const override;
    void SetValue(const QString& text) override;
    void SetRange(const QString& text) override;
    void EnableBoxes(bool enable) override;

    // ShellControls
    void ApplyCommandState(const CommandState& state) override;
    void ApplyActivation(const ActivationState& state, const QString& title) override;
    void HideStrips(bool settingArea, bool commandBar) override;
    [[nodiscard]] SettingPanel& Panel() override { return *this; }
    [[nodiscard]] ListHooks Hooks() override;
    [[nodiscard]] int SaveWindow(int kind, bool knownName = false) override;
    void OpenFile() override;
    void PrintWindow(QWidget& window) override;
    [[nodiscard]] bool FileItemEnabled(int item) const override;
    [[nodiscard]] QWidget* StationSpin() const override { return strips_.StationSpin; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Load();
    void SetBarCaptions();
    void LoadSystemFile();
    // The window after a switch: button, mode label and buttons, command state.
    void ApplyLineState(bool online);
    void EnableDriveModeButtons(bool enabled);
    // The title strip's note of the stops not taken, from the registry.
    void ShowRefusedStops();

    MainWindowHooks hooks_;
    QMdiArea* mdiArea_ = nullptr;
    MainStrips strips_;
    MainMenus menus_;
    MainMenuCommands* menuCommands_ = nullptr;
    QTimer* tmrErrCheck_ = nullptr;
    // A poll that comes late lets the input waiting meanwhile go first.
    LateTickGate pollGate_;
    MainPollingHost* pollingHost_ = nullptr;
    std::unique_ptr<ChildWindowHost> host_;
    std::unique_ptr<CommandBarCommands> commandBar_;
    std::unique_ptr<MainStripInput> input_;
    std::unique_ptr<OnlineProgress> lineHost_;
    std::unique_ptr<LineControlSequence> lineSequence_;
    QString modeTag_;
    int runsListener_ = 0;
    // The stops refused when the note was last shown.
    std::vector<DriveRunRegistry::Failure> refused_;
};
