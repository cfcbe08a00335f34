// The machine information dialog: the model name, special, voltage and machine
// codes, the capacities with their rated currents in a grid, and the plug-in options
// of a document; OK stores them when every check passes.
#pragma once

#include "editor/MachineInfoForm.h"
#include "grid/GridModel.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmKisyuEdit : public QDialog {
    Q_OBJECT
public:
    // `runModal` shows the add-capacity dialog.
    frmKisyuEdit(const MachineInfo& info, std::function<int(QDialog&)> runModal, QWidget* parent = nullptr);

    // The record as OK stored it.
    [[nodiscard]] const MachineInfo& Info() const { return info_; }
    [[nodiscard]] bool Edited() const { return edited_; }
    [[nodiscard]] MachineForm Form() const;
    [[nodiscard]] GridModel& Capacities() { return grid_; }
    [[nodiscard]] QLineEdit& NameBox() const { return *name_; }
    [[nodiscard]] QLineEdit& CodeBox() const { return *code_; }
    [[nodiscard]] QLineEdit& VoltageBox() const { return *voltage_; }
    [[nodiscard]] QPlainTextEdit& OptionBox() const { return *options_; }
    // The buttons' work: the refused field, None when stored and accepted.
    MachineField KisyuDataGet();
    void AddCapacity();
    void DeleteCapacity();

signals:
    void HelpRequested(int context);

private:
    void ShowRows(std::vector<CapacityRow> rows);

    MachineInfo info_;
    std::function<int(QDialog&)> runModal_;
    GridModel grid_;
    QLineEdit* name_;
    QLineEdit* kigo_;
    QLineEdit* voltage_;
    QLineEdit* code_;
    QPlainTextEdit* options_;
    bool edited_ = false;
};
