// The least System Block Read in its modal progress window: a bar over the 32
// station addresses and Cancel, which stops the read before the next station.
#pragma once

#include "app/system/IdentityRead.h"
#include "app/system/SystemBlockReader.h"

#include <QDialog>

class QProgressBar;
class QPushButton;

class frmSysReadProgress : public QDialog, public SystemBlockReader, public ReadProgress {
public:
    explicit frmSysReadProgress(QWidget* parent = nullptr);

    // SystemBlockReader
    [[nodiscard]] int Run(DriveIdentityTable& table) override;

    // ReadProgress
    [[nodiscard]] bool Cancelled() override { return cancelled_; }
    void Update(int station) override;
    void LetEventsThrough() override;

    [[nodiscard]] QProgressBar* Bar() const { return bar_; }
    [[nodiscard]] QPushButton* CancelButton() const { return cancel_; }

protected:
    void reject() override;

private:
    QProgressBar* bar_;
    QPushButton* cancel_;
    bool cancelled_ = false;
};
