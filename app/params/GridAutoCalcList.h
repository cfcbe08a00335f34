// The Basic Settings 2 list of the basic-settings calculation, written into a grid
// of the grid layer with the six list columns.
#pragma once

#include "app/params/AutoCalcList.h"

class GridModel;

class GridAutoCalcList : public AutoCalcList {
public:
    explicit GridAutoCalcList(GridModel& grid) : grid_(grid) {}
    [[nodiscard]] int RowCount() const override;
    void SetRowCount(int rows) override;
    void WriteRow(int row, const AutoCalcRow& texts) override;

private:
    GridModel& grid_;
};
