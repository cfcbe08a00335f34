// The column visibility dialog: one check box per data column of the active
// document's grid, labelled with its header and ticked while the column is shown.
#pragma once

#include "editor/Preferences.h"
#include "grid/GridModel.h"

#include <QDialog>

class GridView;

class frmVisualInf : public QDialog {
    Q_OBJECT
public:
    // Starts from `document`'s columns as they are.
    explicit frmVisualInf(const GridModel& document, QWidget* parent = nullptr);

    // The hidden flags of the ticks (entry i for column i + 1).
    [[nodiscard]] ColumnFlags Hidden() const;
    [[nodiscard]] GridModel& Ticks() { return ticks_; }

private:
    GridModel ticks_;
    GridView* view_;
};
