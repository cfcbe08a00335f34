// The system settings window's link to the main window: its host (station box and
// selector, the menus that need a system, file save items, ready flag, the shell's
// system-loaded state) and the main window's calls on it (System Read follows the
// line state, the station change).
#pragma once

#include "app/shell/ChildWindow.h"
#include "app/system/SystemWindowHost.h"

#include <functional>

class QWidget;
class frmSysEdit;

class SystemWindowLink : public ChildCommands, public SystemWindowHost {
public:
    // `frame` is the main window, whose controls are found by their names (one that
    // is missing is left alone); `otherWindows` answers whether windows besides the
    // main one and this are open.
    SystemWindowLink(QWidget& frame, std::function<bool()> otherWindows);
    // The system settings window with its link (its system file is read and written by the shell).
    [[nodiscard]] static ChildWindow Create(WindowContext& context, int kind);

    void Attach(frmSysEdit& window) { window_ = &window; }

    // ChildCommands
    void SetSystemReadEnabled(bool enabled) override;
    void SystemFileLoaded() override;
    void FollowStation() override;

    // SystemWindowHost
    [[nodiscard]] bool OtherWindowsOpen() override { return otherWindows_(); }
    [[nodiscard]] bool Online() override;
    [[nodiscard]] int& SystemLoaded() override;
    void SetUiReady(bool ready) override;
    void SetStationBox(const QString& text) override;
    void EnableStationSelector(bool enabled) override;
    void EnableSystemMenus(bool parameter, bool lineMenus) override;
    void EnableFileSaveItems(bool enabled) override;
    [[nodiscard]] QString TitleBarText() override;
    void ClearDriveModeLabel() override;
    void ApplyUiFont(QWidget& form) override;
    [[nodiscard]] bool CommonKeyDown(int qtKey, Qt::KeyboardModifiers modifiers) override;

private:
    template <typename Control>
    [[nodiscard]] Control* Find(const char* name) const;

    QWidget& frame_;
    std::function<bool()> otherWindows_;
    frmSysEdit* window_ = nullptr;
};
