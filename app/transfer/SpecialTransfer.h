// One parameter between the current station's drive and its PC copy, the drive
// operation chosen by the parameter number: the user initial-value list (Pr.199), the
// programmed-operation steps, the calibration values and the ordinary parameters.
#pragma once

#include "app/transfer/TransferLink.h"

#include <cstdint>

// The result for nothing read or written (or nothing stored), a message shown.
inline constexpr std::int64_t kNothingTransferred = -1;
// The result of a write with no value pending: nothing sent and nothing shown.
inline constexpr std::int64_t kNothingPending = -2;
// The result of a programmed-operation step outside its setting range: nothing sent.
inline constexpr std::int64_t kStepOutOfRange = -3;

// Reads the parameter into the PC copy (a failed read leaves it without a present
// value). 0 on success, the drive's result code, or -1.
[[nodiscard]] std::int64_t ReadSpecialParam(TransferLink& link, int paramNo, ParamTexts& texts);

// Writes `value` (or, for Pr.199 and the steps, the pending list or step); on success
// the written values, as they were rounded for sending, become the present ones and
// nothing is pending. 0, the drive's result code, -2 when no value was pending (or the
// parameter is never written), -3 for a step outside its setting range (not sent), or
// -1 when nothing was written or stored for another reason.
[[nodiscard]] std::int64_t WriteSpecialParam(TransferLink& link, int paramNo, float value, ParamTexts& texts);
