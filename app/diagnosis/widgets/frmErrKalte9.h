// The chart of an operation mode that cannot be selected (symptoms 9 and 10): the
// running state and the operation-mode selection Pr.79, read as it opens.
#pragma once

#include "app/diagnosis/widgets/ChartContext.h"
#include "app/diagnosis/widgets/ChartFrame.h"

class frmErrKalte9 : public ChartFrame {
    Q_OBJECT
public:
    explicit frmErrKalte9(const ChartContext& context, QWidget* parent = nullptr);

    [[nodiscard]] QLabel& RunLamp() const { return *lamp_; }
    [[nodiscard]] QLabel& Pr79() const { return *value_; }
    [[nodiscard]] ReasonsBox& Reasons() const { return *reasons_; }

private:
    QLabel* lamp_;
    QLabel* value_;
    ReasonsBox* reasons_;
};
