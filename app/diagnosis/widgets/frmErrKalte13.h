// The hint sheet of slow acceleration (symptom 13) or deceleration (any other): three questions and the advice to monitor.
#pragma once

#include "app/diagnosis/widgets/ChartContext.h"
#include "app/diagnosis/widgets/HintSheet.h"

class frmErrKalte13 : public HintSheet {
    Q_OBJECT
public:
    explicit frmErrKalte13(const ChartContext& context, QWidget* parent = nullptr);
};
