// The chart of a motor that does not rotate (or not the other way): the user starts
// the drive and presses Confirmed; the chart reads the mode and status, three
// monitor values, the terminals and the trouble diagnosis A1.
#pragma once

#include "app/diagnosis/widgets/ChartContext.h"
#include "app/diagnosis/widgets/ChartFrame.h"

class frmErrKalte2 : public ChartFrame {
    Q_OBJECT
public:
    explicit frmErrKalte2(const ChartContext& context, QWidget* parent = nullptr);

    void Confirm();

    [[nodiscard]] StatusBlock& Status() const { return *status_; }
    [[nodiscard]] ModeFrame& ModePanel() const { return *mode_; }
    [[nodiscard]] ReasonsBox& Reasons() const { return *reasons_; }

private:
    ChartContext context_;
    ModeFrame* mode_;
    StatusBlock* status_;
    ReasonsBox* reasons_;
};
