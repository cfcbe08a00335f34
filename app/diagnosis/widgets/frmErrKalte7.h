// The hint sheet of an earth-leakage breaker trip: the leakage current and six measures.
#pragma once

#include "app/diagnosis/widgets/ChartContext.h"
#include "app/diagnosis/widgets/HintSheet.h"

class frmErrKalte7 : public HintSheet {
    Q_OBJECT
public:
    explicit frmErrKalte7(const ChartContext& context, QWidget* parent = nullptr);
};
