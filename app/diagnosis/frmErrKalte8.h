// The hint sheet of an external overcurrent relay trip: a large current and a small setting.
#pragma once

#include "app/diagnosis/ChartContext.h"
#include "app/diagnosis/HintSheet.h"

class frmErrKalte8 : public HintSheet {
    Q_OBJECT
public:
    explicit frmErrKalte8(const ChartContext& context, QWidget* parent = nullptr);
};
