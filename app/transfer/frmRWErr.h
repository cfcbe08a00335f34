// The result list of a batch: the parameters whose read or write failed, or whose
// drive value differs from the PC value, with the automatic-distinction check box
// of reads and checks.
#pragma once

#include "app/params/ListBatch.h"

#include <QDialog>

class QCheckBox;
class GridModel;

class frmRWErr : public QDialog {
    Q_OBJECT
public:
    frmRWErr(BatchOperation op, const std::vector<BatchFailure>& failures, QWidget* parent = nullptr);
    ~frmRWErr() override;

    [[nodiscard]] GridModel& List() const { return *list_; }

    // OK: keeps the check box's choice in the PrAutoCheck setting.
    void accept() override;

private:
    std::unique_ptr<GridModel> list_;
    QCheckBox* autoCheck_ = nullptr;
};
