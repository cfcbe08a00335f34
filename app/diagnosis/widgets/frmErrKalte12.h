// The hint sheet of a large difference between the output frequency and the motor speed.
#pragma once

#include "app/diagnosis/widgets/ChartContext.h"
#include "app/diagnosis/widgets/HintSheet.h"

class frmErrKalte12 : public HintSheet {
    Q_OBJECT
public:
    explicit frmErrKalte12(const ChartContext& context, QWidget* parent = nullptr);
};
