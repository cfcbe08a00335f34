// A parameter list window as the list engine sees it: which list it is, its grid (or,
// for the functional list, the grid of each tab), its caption and kind, the setting
// panel and the hooks. The window layer implements it.
#pragma once

#include "app/params/ListHooks.h"

#include <QString>

#include <vector>

class GridModel;
class SettingPanel;

class ListWindow {
public:
    virtual ~ListWindow() = default;
    [[nodiscard]] virtual ListKind Kind() const = 0;
    // The window kind of the window table (its tag).
    [[nodiscard]] virtual int WindowKind() const = 0;
    [[nodiscard]] virtual QString Caption() const = 0;
    // The grid the commands work on: the list's grid, or the selected tab's.
    [[nodiscard]] virtual GridModel& Grid() = 0;
    // Every grid of the window.
    [[nodiscard]] virtual std::vector<GridModel*> Grids() = 0;
    [[nodiscard]] virtual SettingPanel& Panel() = 0;
    [[nodiscard]] virtual ListHooks& Hooks() = 0;
    virtual void FocusGrid() = 0;
    // Closes the window without asking.
    virtual void Close() = 0;
};
