// The read-condition dialog: a parameter row's conditions in three grids (parameter,
// operation-mode and option conditions) with Add and Del for each, composed back
// into a text and count on OK.
#pragma once

#include "editor/CondForm.h"
#include "grid/GridModel.h"

#include <QDialog>

#include <array>

class QPushButton;

class frmPrCond : public QDialog {
    Q_OBJECT
public:
    // `pr` the parameter number, `text` the row's condition text.
    frmPrCond(const QString& pr, const QString& text, QWidget* parent = nullptr);

    // Grid 0 parameter, 1 mode, 2 option conditions.
    [[nodiscard]] GridModel& Grid(int i) { return grids_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] QPushButton& DelButton(int i) const { return *dels_[static_cast<std::size_t>(i)]; }
    // What the grids hold now, with the conditions they cannot show.
    [[nodiscard]] CondForm Form() const;
    void Add(int grid);
    void Delete(int grid);

signals:
    void HelpRequested(int context);

private:
    void InitGrids();
    void Fill(const CondForm& form);
    void SortParams();
    void WriteParams(const std::vector<PrCondRow>& rows);

    std::array<GridModel, 3> grids_;
    std::array<QPushButton*, 3> dels_{};
    std::vector<EditorCond> kept_;
};
