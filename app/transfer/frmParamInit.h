// The parameter-initialisation dialog: parameter clear, all clear or user clear,
// confirmed before it is taken.
#pragma once

#include <QDialog>

class QRadioButton;

class frmParamInit : public QDialog {
    Q_OBJECT
public:
    explicit frmParamInit(QWidget* parent = nullptr);

    // 0 parameter clear, 1 all clear, 2 user clear, 3 nothing chosen.
    [[nodiscard]] int Choice() const { return choice_; }
    [[nodiscard]] QRadioButton& Option(int kind) const { return *options_[static_cast<std::size_t>(kind)]; }

    // OK: the clear kind is taken when message 6 is answered OK.
    void accept() override;

    // Shows the dialog modally; the choice (3 when cancelled).
    [[nodiscard]] static int Ask();

private:
    std::array<QRadioButton*, 3> options_{};
    int choice_ = 3;
};
