// Discrete Fourier transforms: the direct sum over any length and the fast
// transform of 2^bits real samples, with the tables of each size built once
// and shared by every thread.
#pragma once

#include <cstddef>
#include <vector>

namespace plantfit {

// Values held as a block of real parts and a block of imaginary parts.
struct Spectrum {
    std::vector<double> re;
    std::vector<double> im;
};

// X_k = sum_m x_m e^(sign j 2 pi m k / n) over all n values of x, summed directly.
[[nodiscard]] Spectrum directTransform(const Spectrum& x, double sign);

// The spectrum X_0 ... X_(N-1) of the N = 2^bits real samples x (bits >= 3),
// its real parts into re and its imaginary parts into im (N values each);
// X_(N-k) is written as the exact conjugate of X_k. x must not overlap re or im.
void realTransform(const double* x, std::size_t bits, double* re, double* im);

}  // namespace plantfit
