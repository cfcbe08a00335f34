// The editor's about box: program name and version, the copyright line, the user
// name and company from the main program's settings file of the current language,
// and the computer's total physical memory.
#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;

// The total physical memory in bytes (a 64-bit count; 0 when unknown).
[[nodiscard]] std::uint64_t TotalPhysicalMemory();
// "<kilobytes>KB" of a byte count.
[[nodiscard]] QString MemoryText(std::uint64_t bytes);

class frmVersion : public QDialog {
    Q_OBJECT
public:
    explicit frmVersion(const QString& programDir, QWidget* parent = nullptr);

    [[nodiscard]] QString UserName() const { return userName_; }
    [[nodiscard]] QString Company() const { return company_; }
    [[nodiscard]] QString Memory() const;

private:
    QString userName_;
    QString company_;
    QLabel* memory_;
};
