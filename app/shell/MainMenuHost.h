// What the menu handlers need of the main window: the window itself, its menus,
// its child windows and MDI area, and the commands the menus share with its controls.
#pragma once

class ChildWindowHost;
class QMdiArea;
class QWidget;
struct MainMenus;

class MainMenuHost {
public:
    virtual ~MainMenuHost() = default;
    [[nodiscard]] virtual QWidget& Frame() = 0;
    [[nodiscard]] virtual const MainMenus& Menus() const = 0;
    [[nodiscard]] virtual ChildWindowHost& Children() const = 0;
    [[nodiscard]] virtual QMdiArea* MdiArea() const = 0;
    virtual void OpenChild(int kind) = 0;
    virtual void ShowCommSettingsDialog() = 0;
    virtual void ShowLoadedSystem() = 0;
};
