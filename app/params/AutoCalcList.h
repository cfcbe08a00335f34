// The seam between the basic-settings calculation and the list that shows its
// results: the Basic Settings 2 window implements it over its grid.
#pragma once

#include <QString>

// The six texts of one row of the list.
struct AutoCalcRow {
    QString Number;
    QString Name;
    QString IncrementUnit;  // the increment immediately followed by the unit
    QString Factory;
    QString Present;  // "" when there is no present value
    QString Updated;  // "" when the rule gave no value
};

class AutoCalcList {
public:
    virtual ~AutoCalcList() = default;
    // The number of rows the list has now.
    [[nodiscard]] virtual int RowCount() const = 0;
    // Sets the number of rows; rows beyond it go.
    virtual void SetRowCount(int rows) = 0;
    // Writes row `row` (from 1), fits its height to the texts and colours it.
    virtual void WriteRow(int row, const AutoCalcRow& texts) = 0;
};
