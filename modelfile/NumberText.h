// The general number text of a single-precision value, as the model files and the
// program's boxes show it.
#pragma once

#include <string>

// Up to seven significant digits, exponent form only when shorter, "." as the
// decimal point whatever the locale: 0.5, 400, 99.59, 1e+07.
[[nodiscard]] std::string SingleToText(float value);
