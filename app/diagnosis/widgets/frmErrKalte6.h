// The hint sheet of too much current: three causes, by control method, with their
// measures, in a grid.
#pragma once

#include "app/diagnosis/widgets/ChartContext.h"
#include "app/diagnosis/widgets/ChartFrame.h"

#include <memory>

class GridModel;

class frmErrKalte6 : public ChartFrame {
    Q_OBJECT
public:
    explicit frmErrKalte6(const ChartContext& context, QWidget* parent = nullptr);
    ~frmErrKalte6() override;

    [[nodiscard]] GridModel& Grid() const { return *grid_; }

private:
    std::unique_ptr<GridModel> grid_;
};
