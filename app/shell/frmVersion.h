// The about box: program name and version, the legal notice, user name and company,
// and the computer's total physical memory. Shown modally from the Help menu.
#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;

class frmVersion : public QDialog {
public:
    explicit frmVersion(QWidget* parent = nullptr);
    // Fills every text of the box; `memoryBytes` the total physical memory shown.
    void CaptionSet(std::uint64_t memoryBytes);

    [[nodiscard]] QLabel* MemoryLabel() const { return lblMemory_[1]; }
    [[nodiscard]] QLabel* NameLabel() const { return lblSwName_; }

private:
    QLabel* lblSwName_ = nullptr;
    QLabel* lblCopylight_ = nullptr;
    QLabel* lblName_[2] = {};
    QLabel* lblMemory_[2] = {};
};
