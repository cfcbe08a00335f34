// Which parameters a list treats apart: the definition records one parameter
// covers, the special parameters edited in a dialog, the calibration parameters
// and the acceleration/deceleration times whose increment follows Pr.21.
#pragma once

#include "app/params/ParamDef.h"

#include <span>
#include <vector>

// A parameter is the run of consecutive definition records with the same number
// (three for each programmed-operation step, two for a calibration parameter in the
// shipped models). The records of the run that starts at `first`; 0 outside `defs`.
[[nodiscard]] int RecordsOfParam(std::span<const ParamDef> defs, int first);

// The first record of each parameter of `defs`, in order: one list row each.
[[nodiscard]] std::vector<int> ParamFirstRecords(std::span<const ParamDef> defs);

// A button in the Updated column opens the parameter's dialog: 199, 201 to 230,
// 900 to 905, 917 to 920, 922, 923, 925 to 929.
[[nodiscard]] bool IsSpecialParam(int paramNo);

// Two values read and written together (offset/gain and analog): 902 to 905,
// 917 to 920, 922, 923, 926 to 929.
[[nodiscard]] bool IsCalibrationParam(int paramNo);

// How a parameter travels between the drive and the PC copy: the one rule of every
// batch walk and of the single read and write.
enum class TransferClass {
    UserGroup,       // 199: the user initial-value list
    ProgramStep,     // 201 to 230
    NotTransferred,  // 900, 901, 925: only their dialogs reach the drive
    Adjustment,      // 902 to 939 but 925: the adjustment operations (the calibration
                     // parameters with their analog value, the others alone)
    Ordinary,        // the parameter operations
};
[[nodiscard]] TransferClass TransferClassOf(int paramNo);

// Block Write sends nothing for these: the parameters not transferred and Pr.173 to 176.
[[nodiscard]] bool NeverBlockWritten(int paramNo);

// 7, 8, 16, 44, 45, 110, 111, 264, 265.
[[nodiscard]] bool IsAccDecTimeParam(int paramNo);

// The programmed-operation steps 201 to 230.
[[nodiscard]] inline bool IsProgramStepParam(int paramNo)
{
    return paramNo >= 201 && paramNo <= 230;
}
