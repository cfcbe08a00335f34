// The running-frequency entry of the test run: its number format, and the spin
// button's step and upper limit.
#pragma once

#include <QString>

inline constexpr int kEntryMaxLength = 9;

// The value in the entry's format ("#####" and the decimals), right-aligned to the
// format's length, then cut to its last 9 characters.
[[nodiscard]] QString FormatEntry(double value, int decimals);
// The spin's upper limit by the entry's unit and the series.
[[nodiscard]] double SpinLimit(const QString& unit, int series);
// The entry after one click of the spin: the value (the number the text starts
// with, 0 without one) less the step when that leaves it at 0 or more, or plus the
// step while it is below the limit; the text unchanged when the value does not move.
[[nodiscard]] QString SpinEntry(const QString& text, bool up, double step, int decimals, double limit);
