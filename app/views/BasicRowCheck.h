// The typed answers of the Basic Settings 1 window: a value checked against the
// setting ranges of a parameter of the current model, and one answer row checked by
// its row's rule and the model, then stored in the current station's edit copy with
// its diagram label.
#pragma once

#include <QString>

class BasicSettingsView;

// The unit text of an answer row: 2 "kW", 3 "P", 4 "Hz", 5 "A", 6 "V", 8 "r/min",
// 9 and 10 "s", "" for the others.
[[nodiscard]] QString BasicSettingUnit(int row);

// Rows answered in a dialog (their column 3 is a button).
[[nodiscard]] bool IsBasicDialogRow(int row);

struct ParamRangeCheck {
    bool Defined = false;
    QString Formatted;  // the text cut to the parameter's increment
    bool InRange = false;
};

// `text` (a number) against the ranges of `paramNo` in the current model; Pr.7 and
// Pr.8 are cut to 0.01.
[[nodiscard]] ParamRangeCheck CheckParamRange(int paramNo, const QString& text);

enum class BasicRowResult {
    Accepted,
    Refused,     // empty, no station, not a number, or a parameter the model lacks
    OutOfRange,  // message 0 shown: the cell should be edited again
};

// Checks the answer `text` of `row` (1 to 13) for the current station and, when it
// is accepted, stores it in the grid, the edit copy and the diagram label. A refusal
// is reported in a message box unless `report` is false: the answers a window shows
// when it opens were not typed by the user, and Confirm checks them again.
[[nodiscard]] BasicRowResult ValidateBasicRow(BasicSettingsView& view, int row, const QString& text,
                                              bool report = true);

// Empties the diagram label of a typed row (nothing for the others).
void ClearBasicRowLabel(BasicSettingsView& view, int row);
