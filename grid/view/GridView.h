// The one grid window control: a QTableView over a GridModel that follows the
// model's widths, heights, look, active cell, selection and top row, and reports
// the user's actions as grid events.
#pragma once

#include "grid/GridCursor.h"

#include <QTableView>

#include <optional>

class GridModel;
class GridDelegate;
class FrozenColumns;
class RowNumberHeading;

class GridView : public QTableView {
    Q_OBJECT
public:
    // The view shows `model`, which must outlive it.
    explicit GridView(GridModel& model, QWidget* parent = nullptr);

    [[nodiscard]] GridModel& Model() const { return model_; }
    // A cell is being edited.
    [[nodiscard]] bool Editing() const { return state() == QAbstractItemView::EditingState; }
    // Ends an open edit as leaving the cell would: its text is committed (Change) first.
    void CommitEdit();

signals:
    // A key pressed in the grid or its editor, before anything else sees it; setting
    // *swallow keeps it from the grid.
    void KeyDown(int qtKey, Qt::KeyboardModifiers modifiers, bool* swallow);
    // The active cell is about to move; setting *cancel keeps it where it was.
    void LeaveCell(int col, int row, int newCol, int newRow, bool* cancel);
    // The user committed a new text into a cell.
    void Change(int col, int row);
    void ButtonClicked(int col, int row);
    // A character typed into the grid or its editor; setting *key to 0 drops it,
    // another code replaces it.
    void KeyPress(int* key);
    void DblClick(int col, int row);
    void GotFocus();
    void LostFocus();
    // A step past the last (next true) or before the first cell; the cell stays.
    void Advance(bool next);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The table's own layout, then the frozen columns placed over it again.
    void updateGeometries() override;

private:
    // A delegate for one of the two tables (the view and its frozen columns) that
    // reports its keys and button clicks to this view.
    [[nodiscard]] GridDelegate* NewDelegate();
    [[nodiscard]] static std::optional<CursorStep> StepOf(CursorAction action);
    // The text of a typed key after KeyPress; nothing when it was dropped.
    [[nodiscard]] std::optional<QString> FilterKey(const QKeyEvent& event);
    // KeyDown for the event; true when it was swallowed.
    [[nodiscard]] bool Swallowed(const QKeyEvent& event);
    void FocusLeft();
    void ApplyAll();
    void ApplyLook();
    void ApplyWidth(int col);
    void ApplyHeight(int row);
    void ApplyActive();
    void ApplySelection();
    void ApplyTopRow();
    void ApplyHidden(int col);
    void ApplyRowHidden(int row);
    void ApplyRowNumberHeading();
    // The column headings wrap in their columns; their row is as high as the longest needs.
    void FitHeaderHeight();

    GridModel& model_;
    FrozenColumns* frozen_;
    RowNumberHeading* rowNumberHeading_;
    bool syncing_ = false;
    bool focused_ = false;
};
