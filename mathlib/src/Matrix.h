// Matrix operations on working arrays, shared by the exported matrix functions
// and by the polynomial, response and identification code. An error array
// given as operand is passed on as the result with its status.
#pragma once

#include "Array.h"

#include <cstddef>
#include <cstdint>

namespace plantfit {

// re/im += A[a] * B[b] in complex arithmetic, leaving out the terms of a
// missing imaginary part (the product rule of multArrays).
void accumulateProduct(const Array& A, std::size_t a, const Array& B, std::size_t b, double& re, double& im);

[[nodiscard]] std::int32_t addArrays(const Array& A, const Array& B, bool subtract, Array& out);
[[nodiscard]] std::int32_t multArrays(const Array& A, const Array& B, Array& out);
[[nodiscard]] std::int32_t transposeArray(const Array& A, Array& out);
[[nodiscard]] std::int32_t invArray(const Array& A, Array& out);
[[nodiscard]] std::int32_t eigArray(const Array& A, Array& out);

}  // namespace plantfit
