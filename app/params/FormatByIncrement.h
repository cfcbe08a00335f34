// The one display rule for parameter values: a value is cut down (towards minus
// infinity) to the decimals of its minimum increment and shown with exactly that
// many decimals; the special settings 8888 and 9999 are shown as they are.
#pragma once

#include <QString>

// The display text of `text` for a parameter whose minimum increment is
// `increment`: 1, 2 or 3 decimals for 0.1, 0.01 and 0.001; any other increment
// gives the text unchanged; a text that is not a number gives "".
[[nodiscard]] QString FormatByIncrement(float increment, const QString& text);

// The number of decimals an increment calls for: 1, 2 or 3 for 0.1, 0.01 and
// 0.001 (compared as single-precision values), else 0.
[[nodiscard]] int IncrementDecimals(float increment);
