// The comma-separated item syntax shared by every reference table and by the
// model definition files: items end at a comma or a line end, a text item may
// stand in double quotes (commas inside belong to it), blanks before an item are
// skipped. Numbers are read by their leading numeric part (decimal, or hexadecimal
// after "&H", octal after "&O") and rounded half to even.
#pragma once

#include "modelfile/CommaLine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The items of one line (without its line end). An empty line is one empty item.
[[nodiscard]] std::vector<std::string> SplitCommaLine(std::string_view line);
// The same as views into the line, without copying.
[[nodiscard]] std::vector<std::string_view> SplitCommaLineViews(std::string_view line);

// A text (blanks around it allowed) read as a plain decimal the way the cursor reads
// an item; a text holding a comma or a line end is not one.
[[nodiscard]] CommaItem PlainDecimalItem(std::string_view text);

// The lines of a text, split at LF with a CR before it dropped; a final line
// without a line end counts, an empty tail after the last line end does not.
[[nodiscard]] std::vector<std::string_view> SplitTextLines(std::string_view text);

// The leading number of a text: blanks are skipped, reading stops at the first
// character that cannot continue the number; no number at all reads as 0.
// "&H" and "&O" read hexadecimal and octal (up to four digits as a signed 16-bit
// value, more as a signed 32-bit value).
[[nodiscard]] double LeadingNumber(std::string_view text);

// The whole text as a number (blanks around it allowed, empty reads 0);
// nullopt when anything but a number stands in it.
[[nodiscard]] std::optional<double> WholeNumber(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour.
[[nodiscard]] double RoundHalfEven(double value);

// A number rounded half to even into a signed 16-bit Integer; nullopt on overflow.
[[nodiscard]] std::optional<std::int16_t> ToInteger(double value);
// The same into a signed 32-bit Long.
[[nodiscard]] std::optional<std::int32_t> ToLong(double value);
// The same into a Byte, 0 to 255.
[[nodiscard]] std::optional<std::uint8_t> ToByte(double value);
