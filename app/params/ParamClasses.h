// Which parameters a list treats apart: the rows that cover several definition
// records, the special parameters edited in a dialog, the calibration parameters
// and the acceleration/deceleration times whose increment follows Pr.21.
#pragma once

// The definition records one list row covers: 3 for Pr.201 to 230, 2 for the
// calibration parameters 902 to 905, 915 to 920, 922, 923 and 926 to 929, else 1.
[[nodiscard]] int RecordsPerRow(int paramNo);

// A button in the Updated column opens the parameter's dialog: 199, 201 to 230,
// 900 to 905, 917 to 920, 922, 923, 925 to 929.
[[nodiscard]] bool IsSpecialParam(int paramNo);

// Two values read and written together (offset/gain and analog): 902 to 905,
// 917 to 920, 922, 923, 926 to 929.
[[nodiscard]] bool IsCalibrationParam(int paramNo);

// Values travel through the drive's adjustment operations: 902 to 939 (the
// calibration parameters with their analog value, the others alone).
[[nodiscard]] inline bool IsAdjustmentParam(int paramNo)
{
    return paramNo >= 902 && paramNo <= 939;
}

// 7, 8, 16, 44, 45, 110, 111, 264, 265.
[[nodiscard]] bool IsAccDecTimeParam(int paramNo);

// The programmed-operation steps 201 to 230.
[[nodiscard]] inline bool IsProgramStepParam(int paramNo)
{
    return paramNo >= 201 && paramNo <= 230;
}
