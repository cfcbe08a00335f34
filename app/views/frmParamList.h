// A plain parameter list window: the all list or an individual list in one grid,
// laid out, filled and refreshed by the list engine, with the grid's events passed
// on to it; when the current station changes while it is the active list it refreshes
// (values only while the model identity matches). The tabbed functional list comes later.
#pragma once

#include "app/params/ListWindow.h"
#include "grid/GridModel.h"

#include <QWidget>

class GridView;

class frmParamList : public QWidget, public ListWindow {
    Q_OBJECT
public:
    // `panel` is the main window's setting panel; it must outlive the window.
    frmParamList(ListKind kind, int windowKind, SettingPanel& panel, ListHooks hooks, QWidget* parent = nullptr);

    [[nodiscard]] ListKind Kind() const override { return kind_; }
    [[nodiscard]] int WindowKind() const override { return windowKind_; }
    [[nodiscard]] QString Caption() const override { return windowTitle(); }
    [[nodiscard]] GridModel& Grid() override { return grid_; }
    [[nodiscard]] std::vector<GridModel*> Grids() override { return {&grid_}; }
    [[nodiscard]] SettingPanel& Panel() override { return panel_; }
    [[nodiscard]] ListHooks& Hooks() override { return hooks_; }
    void FocusGrid() override;
    // Closes the window, or in an MDI area its subwindow.
    void Close() override;

    [[nodiscard]] GridView& View() const { return *view_; }
    // The active list: the active subwindow of its MDI area, or the active window.
    [[nodiscard]] bool IsActiveList() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // F1 opens the help file at the grid's help context (the parameter of the row).
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Load();
    void OnLeaveCell(int col, int row, int newCol, int newRow, bool* cancel);
    void OnChange(int col, int row);
    void OnKeyPress(int* key);
    void OnButton(int col, int row);
    void OnStationChanged();
    // Activated as the active list (the first activation, right after loading, is skipped).
    void OnActivated();

    ListKind kind_;
    int windowKind_;
    SettingPanel& panel_;
    ListHooks hooks_;
    GridModel grid_;
    GridView* view_;
    bool firstActivation_ = true;
};
