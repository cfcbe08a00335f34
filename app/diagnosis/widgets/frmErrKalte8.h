// The hint sheet of an external overcurrent relay trip: a large current and a small setting.
#pragma once

#include "app/diagnosis/widgets/ChartContext.h"
#include "app/diagnosis/widgets/HintSheet.h"

class frmErrKalte8 : public HintSheet {
    Q_OBJECT
public:
    explicit frmErrKalte8(const ChartContext& context, QWidget* parent = nullptr);
};
