// A list window without a screen for the list engine's tests: a grid, a setting
// panel that remembers what it shows, and hooks the test fills in.
#pragma once

#include "app/params/ListWindow.h"
#include "app/params/SettingPanel.h"
#include "grid/GridModel.h"

// Keeps in plain public members what the list engine writes to a panel and a window, so a test can
// both prepare input and read results. FakeListWindow hands out references to its own grid, panel
// and hooks, and the engine works on the same objects the test inspects. Nothing here reacts:
// typing is simulated by setting paramNo or value and then calling the engine.
class FakePanel : public SettingPanel {
public:
    [[nodiscard]] QString ParamNo() const override { return paramNo; }
    void SetParamNo(const QString& text) override { paramNo = text; }
    [[nodiscard]] QString Value() const override { return value; }
    void SetValue(const QString& text) override { value = text; }
    void SetRange(const QString& text) override { range = text; }
    void EnableBoxes(bool enable) override { enabled = enable; }

    QString paramNo;
    QString value;
    QString range;
    bool enabled = true;
};

class FakeListWindow : public ListWindow {
public:
    explicit FakeListWindow(ListKind kind = ListKind::All, int windowKind = 1) : kind_(kind), windowKind_(windowKind) {}
    [[nodiscard]] ListKind Kind() const override { return kind_; }
    [[nodiscard]] int WindowKind() const override { return windowKind_; }
    [[nodiscard]] QString Caption() const override { return QStringLiteral("All list"); }
    [[nodiscard]] GridModel& Grid() override { return grid; }
    [[nodiscard]] std::vector<GridModel*> Grids() override { return {&grid}; }
    [[nodiscard]] SettingPanel& Panel() override { return panel; }
    [[nodiscard]] ListHooks& Hooks() override { return hooks; }
    // Counts the calls, so a test can tell a repeated focus from a single one.
    void FocusGrid() override { ++focused; }
    // Only records the request; the window and its grid stay usable for checks afterwards.
    void Close() override { closed = true; }

    GridModel grid;
    FakePanel panel;
    ListHooks hooks;
    int focused = 0;
    bool closed = false;

private:
    ListKind kind_;
    int windowKind_;
};
