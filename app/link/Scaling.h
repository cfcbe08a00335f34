// Drive values between their raw form (an integer with a count of decimal places)
// and engineering values and texts, including the two special settings 9999 and
// 8888 that travel as the raw codes 0xFFFF and 0xFFF0, and the capacity codes.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

inline constexpr std::int32_t kRaw9999 = 0xFFFF;
inline constexpr std::int32_t kRaw8888 = 0xFFF0;

// Which special settings a conversion honours.
struct Specials {
    bool allow9999 = false;
    bool allow8888 = false;
};
inline constexpr Specials kNoSpecials{false, false};
inline constexpr Specials kBothSpecials{true, true};
inline constexpr Specials kOnly9999{true, false};

// The unit text of a unit code; empty outside the unit table.
[[nodiscard]] QString UnitText(int unitCode);

// "0" for no decimals, else "0." followed by that many zeros.
[[nodiscard]] QString DecimalFormat(int decimals);

// A single-precision value as text with exactly `decimals` digits after the point.
[[nodiscard]] QString FormatValue(float value, int decimals);

// raw / 10^decimals, or 9999 / 8888 for their raw codes when allowed; `text`, when
// given, is the value with exactly that many decimals ("9999" for the special).
[[nodiscard]] float RawToValue(std::int32_t raw, int decimals, QString* text = nullptr,
                               Specials specials = kNoSpecials);

// The raw integer of a value: the value as it prints (seven significant digits)
// scaled by 10, 100 or 1000 for 1, 2 or 3 decimals and rounded down, so a value
// shown as 9.90 goes as 990 and 12.345 as 1234; `text` is the value as it will
// reach the drive. nullopt and
// LastResult 0x8001000C when the scaled value leaves the 32-bit range.
[[nodiscard]] std::optional<std::int32_t> ValueToRaw(float value, int decimals, QString* text = nullptr,
                                                     Specials specials = kNoSpecials);

// The text of RawToValue without specials.
[[nodiscard]] QString ValueText(std::int32_t raw, int decimals);

// "1", "0.1", "0.01", ... for 0, 1, 2, ... decimals.
[[nodiscard]] QString IncrementText(int decimals);

// The count of decimals of an increment text ("0.01" gives 2); 0 for a text that
// is no positive number.
[[nodiscard]] std::int16_t DecimalsFromIncrement(const QString& incrementText);

// The capacity in kW of a drive's capacity code.
[[nodiscard]] float CapacityKw(int capacityCode);
