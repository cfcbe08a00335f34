// Confirm of the Basic Settings 1 window: every answer row checked, the answers
// checked against each other and the drive, the user asked, the current station's
// edit copy committed, and the Basic Settings 2 list recalculated or opened.
#pragma once

struct BasicSetting;

// The message that refuses the answers (202 frequency, 205 speed, 203 capacity), 0
// when they pass: outside model code 37 the pole frequency MaxSpeed x MotorPoles /
// 120 (halves to the even neighbour) above 64; on it MaxSpeed above 7200; a motor
// above the drive's `capacity`.
[[nodiscard]] int BasicConsistencyMessage(const BasicSetting& b, int modelCode, float capacity);

// What Confirm asks of the windows.
class BasicConfirmHost {
public:
    virtual ~BasicConfirmHost() = default;
    // Makes column 2 of `row` the active cell and checks it; false stops Confirm.
    [[nodiscard]] virtual bool ValidateRow(int row) = 0;
    // The Basic Settings 2 window is open (its list was built).
    [[nodiscard]] virtual bool SecondWindowOpen() const = 0;
    // Recalculates the open Basic Settings 2 list.
    virtual void Recalculate() = 0;
    // Shows the Basic Settings 2 window (loading it calculates).
    virtual void ShowSecondWindow() = 0;
};

// True when the answers were committed and window 2 shown.
bool ConfirmBasicSettings(BasicConfirmHost& host);
