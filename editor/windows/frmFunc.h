// The function-group code dialog: one check box per bit of a parameter's code, twelve
// or fifteen by the document's file name, the code shown as it is ticked.
#pragma once

#include "editor/FuncCode.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;

class frmFunc : public QDialog {
    Q_OBJECT
public:
    // `pr` the parameter number, `caption` the document window's caption.
    frmFunc(const QString& pr, std::uint16_t code, const QString& caption, QWidget* parent = nullptr);

    // The code of the ticked boxes.
    [[nodiscard]] std::uint16_t Code() const;
    [[nodiscard]] QCheckBox& Box(int i) const { return *boxes_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] QString CodeShown() const;

signals:
    void HelpRequested(int context);

private:
    FuncLayout layout_;
    std::array<QCheckBox*, kFuncBoxes> boxes_{};
    QLabel* code_;
};
