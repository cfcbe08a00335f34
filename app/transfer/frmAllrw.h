// The batch window: Block Read, Write or Check of a list window's rows with a
// progress bar and a Cancel button that stops the batch between parameters.
#pragma once

#include "app/params/ListBatch.h"

#include <QDialog>

class QProgressBar;

class frmAllrw : public QDialog {
    Q_OBJECT
public:
    frmAllrw(BatchOperation op, QWidget* parent = nullptr);

    // Runs the batch with the window up; the outcome, Cancel taken into account.
    [[nodiscard]] BatchOutcome Run(ListWindow& window, bool writePresent);
    void Cancel() { cancelled_ = true; }

private:
    BatchOperation op_;
    QProgressBar* bar_;
    bool cancelled_ = false;
};
