// The chart of an output frequency that differs from its setting: the user types
// the frequency the motor should run at and presses Confirmed; the chart reads the
// mode, output, terminals, Pr.80/81 and the trouble diagnosis A2.
#pragma once

#include "app/diagnosis/widgets/ChartContext.h"
#include "app/diagnosis/widgets/ChartFrame.h"

class QLineEdit;

class frmErrKalte1 : public ChartFrame {
    Q_OBJECT
public:
    explicit frmErrKalte1(const ChartContext& context, QWidget* parent = nullptr);

    // Confirmed: a numeric entry runs the diagnosis, any other shows message 12.
    void Confirm();

    [[nodiscard]] QLineEdit& Entry() const { return *txtF_; }
    [[nodiscard]] StatusBlock& Status() const { return *status_; }
    [[nodiscard]] ModeFrame& ModePanel() const { return *mode_; }
    [[nodiscard]] ReasonsBox& Reasons() const { return *reasons_; }
    [[nodiscard]] QPushButton& ConfirmButton() const { return *cmdKakutei_; }

private:
    ChartContext context_;
    QLineEdit* txtF_;
    QPushButton* cmdKakutei_;
    ModeFrame* mode_;
    StatusBlock* status_;
    ReasonsBox* reasons_;
};
