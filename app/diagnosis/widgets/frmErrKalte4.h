// The chart of a motor that does not stop (symptom 4) or runs freely (symptom 5):
// it reads the monitor values and terminals as it opens.
#pragma once

#include "app/diagnosis/widgets/ChartContext.h"
#include "app/diagnosis/widgets/ChartFrame.h"

class frmErrKalte4 : public ChartFrame {
    Q_OBJECT
public:
    explicit frmErrKalte4(const ChartContext& context, QWidget* parent = nullptr);

    [[nodiscard]] StatusBlock& Status() const { return *status_; }
    [[nodiscard]] ReasonsBox& Reasons() const { return *reasons_; }

private:
    StatusBlock* status_;
    ReasonsBox* reasons_;
};
