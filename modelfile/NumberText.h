// The locale-independent number texts of the model files and the programs' boxes.
#pragma once

#include <string>
#include <string_view>

// The general number text of a single-precision value: up to seven significant
// digits, exponent form only when shorter, "." as the decimal point whatever the
// locale: 0.5, 400, 99.59, 1e+07.
[[nodiscard]] std::string SingleToText(float value);

// A single-precision value in up to seven significant digits written out in full,
// never in exponent form: 0, 7.5, -812.3456, 0.00001, 123456800.
[[nodiscard]] std::string SingleDecimalText(float value);

// Every "," taken as ".", then the leading number of the text written in general
// form (up to 15 significant digits, no trailing zeros): "1,5" and "1.50" give
// "1.5", "12kW" gives "12", a text without a leading number gives "0".
[[nodiscard]] std::string NormalizeNumberText(std::string_view text);
