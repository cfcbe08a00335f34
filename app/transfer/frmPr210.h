// The programmed-operation dialog (Pr.201 to 230): three pages of ten steps, the
// present step beside the updated one; OK refuses partly filled steps (listing them)
// and otherwise stores all thirty updated steps at once.
#pragma once

#include "app/transfer/special/ProgramSteps.h"

#include <QDialog>

#include <memory>

class GridModel;
class GridView;
class ListWindow;
class QPushButton;

class frmPr210 : public QDialog {
    Q_OBJECT
public:
    // `page` 0 to 2 shown first; `from` the list window it was opened from (the all
    // list gets its marker cells), may be null.
    frmPr210(int page, ListWindow* from, QWidget* parent = nullptr);
    ~frmPr210() override;

    [[nodiscard]] GridModel& Page(int g) const { return *grids_[static_cast<std::size_t>(g)]; }
    [[nodiscard]] GridView& PageView(int g) const { return *views_[static_cast<std::size_t>(g)]; }
    [[nodiscard]] QPushButton& PageButton(int g) const { return *pageButtons_[static_cast<std::size_t>(g)]; }

    void ShowPage(int g);
    // What the user typed into cell (col, row) of page g: the same checks as typing it.
    void Changed(int g, int col, int row);
    void accept() override;

private:
    void SetUpGrid(int g);
    void ShowSteps();
    [[nodiscard]] StepPage TypedSteps() const;

    ListWindow* from_;
    int firstUnit_ = 0;
    int secondUnit_ = 0;
    std::array<std::unique_ptr<GridModel>, 3> grids_;
    std::array<GridView*, 3> views_{};
    std::array<QPushButton*, 3> pageButtons_{};
};
