// Frequency responses of transfer functions on working arrays, shared by the
// exported response functions and by margin.
#pragma once

#include "Array.h"

#include <cstdint>

namespace plantfit {

inline constexpr double kDegreesPerRadian = 57.29577951308232;

// 1 x n grid 10^a ... 10^b; n < 2: 64; beyond the capacity: 512.
[[nodiscard]] std::int32_t logspaceArray(double a, double b, std::int64_t n, Array& out);
// The 3 x n response of num(z)/den(z) on the grid 10^a ... 10^b (dbode).
[[nodiscard]] std::int32_t discreteResponse(double* num, double* den, double a, double b, std::int32_t n, double T,
                                            Array& out);

}  // namespace plantfit
