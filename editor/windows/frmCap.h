// The add-capacity dialog of the machine information dialog: one new capacity and
// its rated current, both numbers.
#pragma once

#include <QDialog>

#include <array>

class QLineEdit;

class frmCap : public QDialog {
    Q_OBJECT
public:
    explicit frmCap(QWidget* parent = nullptr);
    [[nodiscard]] QLineEdit& Box(int i) const { return *boxes_[static_cast<std::size_t>(i)]; }
    // OK: both texts numbers, else the focus to the first that is not.
    void Confirm();

private:
    std::array<QLineEdit*, 2> boxes_{};
};
