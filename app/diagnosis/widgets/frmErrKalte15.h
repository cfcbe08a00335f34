// The hint sheet of a malfunction of peripheral equipment: the carrier frequency and two measures.
#pragma once

#include "app/diagnosis/widgets/ChartContext.h"
#include "app/diagnosis/widgets/HintSheet.h"

class frmErrKalte15 : public HintSheet {
    Q_OBJECT
public:
    explicit frmErrKalte15(const ChartContext& context, QWidget* parent = nullptr);
};
