// Polynomial evaluation, roots and products on working arrays, shared by the
// exported polynomial functions and by the conversion and response code.
#pragma once

#include "Array.h"

#include <cstdint>
#include <vector>

namespace plantfit {

// Values of a normalised 1 x n polynomial at the points of a 1 x m vector.
[[nodiscard]] std::int32_t polyvalArrays(const Array& p, const Array& x, Array& out);
// num(x)/den(x) at the points of a 1 x m vector; num and den are normalised
// in the caller's records. Points where the denominator is 0 give 0.
[[nodiscard]] std::int32_t rationalvalOf(double* num, double* den, const Array& x, Array& out);
// Roots of the polynomial record p (normalised in place) as a complex column.
[[nodiscard]] std::int32_t rootsOf(double* p, Array& out);
// The product of the coefficients c with the first-order factor (f0, f1),
// both in the same order of powers; c grows by one value.
void multiplyFactor(std::vector<double>& c, double f0, double f1);
// The product of two coefficient lists (length na + nb - 1; empty for none).
[[nodiscard]] std::vector<double> convolve(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace plantfit
