// The error window of the step editor: the steps left partly filled, with "Not setup"
// under each part that is missing.
#pragma once

#include "app/transfer/special/ProgramSteps.h"

#include <QDialog>

#include <memory>

class GridModel;

class frmPr210Err : public QDialog {
    Q_OBJECT
public:
    frmPr210Err(const std::vector<IncompleteStep>& steps, int firstUnit, int secondUnit, QWidget* parent = nullptr);
    ~frmPr210Err() override;

    [[nodiscard]] GridModel& List() const { return *list_; }

private:
    std::unique_ptr<GridModel> list_;
};
