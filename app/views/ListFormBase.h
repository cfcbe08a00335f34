// The window every parameter list is built on (the all list, the functional list,
// the individual lists, the second basic-settings window): a QWidget that is the list
// engine's ListWindow over one grid or one grid per tab, handling the grid events the
// list windows share. The decisions sit in ListGridRules; this class wires them:
//
// - `Change` of an Updated Val cell (an editor committed): the value is validated and
//   stored (ValidateUpdatedValue); a value that was not stored is cleared from the cell
//   and holds the cursor once (EntryHold).
// - A cursor move (the grid's current-cell change, which can be vetoed): refused once
//   while held, else the new row is selected, mirrored in the setting panel and gives F1
//   its help topic.
// - Key down, seen before the grid and its editor: the window's own keys
//   (WindowKeyDown), the main window's shortcuts
//   (CommonKeyDown, ParamFormKeyDown; Alt+I and Alt+K first commit an open editor), then
//   the grid's key restrictions of the window's traits. Key press: the numeric filter.
// - A button cell: the special parameter's dialog (OpenSpecialParamDialog).
// - Activation after the first, and a station change while it is the active list:
//   RefreshForStation. Closing with changes asks first (ConfirmCloseModified).
//
// A window built on it passes its list kind, window kind, traits and number of grids,
// places View(i) in its layout and runs its load sequence in its own constructor
// (PrepareGrids first). It overrides ActiveGridIndex and WindowKeyDown when it has
// tabs, RefreshForStation when it has more to redo than the list engine does, and
// KeepsEntry when a row without a parameter number is possible.
#pragma once

#include "app/params/ListHooks.h"
#include "app/params/ListWindow.h"
#include "app/views/ListGridRules.h"

#include <QWidget>

#include <memory>
#include <vector>

class GridModel;
class GridView;

// What a list window is built with: the main window's setting panel (it must outlive
// the window) and the hooks of the list engine.
struct ListFormContext {
    SettingPanel& Panel;
    ListHooks Hooks;
};

class ListFormBase : public QWidget, public ListWindow {
    Q_OBJECT
public:
    ~ListFormBase() override;

    // ListWindow
    [[nodiscard]] ListKind Kind() const override { return kind_; }
    [[nodiscard]] int WindowKind() const override { return windowKind_; }
    [[nodiscard]] QString Caption() const override { return windowTitle(); }
    [[nodiscard]] GridModel& Grid() override;
    [[nodiscard]] std::vector<GridModel*> Grids() override;
    [[nodiscard]] SettingPanel& Panel() override { return panel_; }
    [[nodiscard]] ListHooks& Hooks() override { return hooks_; }
    // The focus to the active grid.
    void FocusGrid() override;
    // Closes the window, or in an MDI area its subwindow.
    void Close() override;

    // The view of grid `i`; the active grid's view.
    [[nodiscard]] GridView& View(int i) const;
    [[nodiscard]] GridView& ActiveView() const { return View(ActiveGridIndex()); }
    [[nodiscard]] int GridCount() const { return static_cast<int>(grids_.size()); }
    // The active list: the active subwindow of its MDI area, or the active window.
    [[nodiscard]] bool IsActiveList() const;
    // LastEntryValid: -1, or 0 while the next cursor move is held back.
    [[nodiscard]] int LastEntryValid() const { return hold_.LastEntryValid(); }
    // The list follows the current station: the list engine's refresh (values only while
    // the rows were built for the station's model identity, else rebuilt).
    virtual void RefreshForStation();

protected:
    ListFormBase(ListKind kind, int windowKind, ListGridTraits traits, int grids, ListFormContext context,
                 QWidget* parent);

    // The grid the commands work on.
    [[nodiscard]] virtual int ActiveGridIndex() const { return 0; }
    // A key the window takes before the grid does (true when taken); none by default.
    [[nodiscard]] virtual bool WindowKeyDown(int qtKey, Qt::KeyboardModifiers modifiers);
    // A Change in a row without a parameter number is validated (else nothing is stored).
    [[nodiscard]] virtual bool ValidatesRowsWithoutNumber() const { return true; }

    // Look, header and columns of every grid, widths for the window's width.
    void PrepareGrids();
    // The column widths of a grid `width` twips wide: the list's shares unless a window
    // lays its columns out otherwise.
    virtual void LayoutColumns(GridModel& grid, double width);
    // The size grid view `i` has outside the maximised state: its columns at their shares
    // with every heading whole on one line, above kNormalListRows rows of one line.
    [[nodiscard]] QSize NormalViewSize(int i) const;
    // The form's size outside the maximised state: its layout's wish, with the first grid
    // view's own wish replaced by its normal size (the other grids are its like).
    [[nodiscard]] QSize NormalFormSize() const;
    // The setting panel's range label for the number in its Pr. No box, when there is one.
    void ShowPanelRange();
    // Selects row 1's Updated Val cell of grid `i`, mirrors it and sets its help id.
    void SelectFirstRow(int i);

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // F1 opens the help file at the active grid's help context.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectGrid(int i);
    void OnChange(GridModel& grid, int col, int row);
    void OnLeaveCell(GridModel& grid, int newCol, int newRow, bool* cancel);
    void OnKeyDown(GridView& view, int qtKey, Qt::KeyboardModifiers modifiers, bool* swallow);
    // The main window's shortcuts; true when the key was taken.
    bool FormKeyDown(GridView& view, int code, int shift);
    void OnKeyPress(GridModel& grid, int* key);
    void OnButton(GridModel& grid, int col, int row);
    void OnStationChanged();
    // Activated as the active list (the first activation, right after loading, refreshes nothing).
    void OnActivated();
    void FitGridToView(int i);

    ListKind kind_;
    int windowKind_;
    ListGridTraits traits_;
    SettingPanel& panel_;
    ListHooks hooks_;
    std::vector<std::unique_ptr<GridModel>> grids_;
    std::vector<GridView*> views_;
    EntryHold hold_;
    bool firstActivation_ = true;
};
