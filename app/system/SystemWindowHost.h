// What the system settings window needs of the main window around it: whether
// other windows are open, the line state, the shell's ready flag and system-loaded
// state, the station box and selector, the menus that need a system, the file save
// items, the title strip's text, the operation-mode label, the configured font and the
// shortcuts every child window shares. The shell installs
// one when it opens the window.
#pragma once

#include <QString>
#include <Qt>

class QWidget;

class SystemWindowHost {
public:
    virtual ~SystemWindowHost() = default;

    // Any window besides the main window and the system settings window.
    [[nodiscard]] virtual bool OtherWindowsOpen() = 0;
    [[nodiscard]] virtual bool Online() = 0;
    // -1 once the station table holds a system, else 0.
    [[nodiscard]] virtual int& SystemLoaded() = 0;
    virtual void SetUiReady(bool ready) = 0;

    virtual void SetStationBox(const QString& text) = 0;
    virtual void EnableStationSelector(bool enabled) = 0;
    // The Parameter menu, and with `lineMenus` health check, diagnosis with alarm and Test.
    virtual void EnableSystemMenus(bool parameter, bool lineMenus) = 0;
    virtual void EnableFileSaveItems(bool enabled) = 0;
    [[nodiscard]] virtual QString TitleBarText() = 0;
    virtual void ClearDriveModeLabel() = 0;
    // The configured user-interface font on a dialog of the window.
    virtual void ApplyUiFont(QWidget& form) = 0;
    // The child windows' shortcuts (line switch, operation modes, debug window,
    // station box) for a key pressed in the window; true when the key was taken.
    [[nodiscard]] virtual bool CommonKeyDown(int qtKey, Qt::KeyboardModifiers modifiers) = 0;
};
