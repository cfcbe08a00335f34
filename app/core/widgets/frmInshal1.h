// First-start screen 1: an introduction with a caution notice and a check box
// that turns the first-start screens off for later starts.
#pragma once

#include <QDialog>

class QCheckBox;

class frmInshal1 : public QDialog {
public:
    explicit frmInshal1(QWidget* parent = nullptr);
    [[nodiscard]] QCheckBox* NoDisplayCheck() const { return sschkHihyouji_; }
    // The OK button: with the box ticked, InitialForm becomes "1" in memory and in the settings file.
    void OkClicked();

private:
    QCheckBox* sschkHihyouji_ = nullptr;
};
