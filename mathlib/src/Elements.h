// Sorted roots of a transfer function's polynomials with their natural
// frequencies and damping ratios.
#pragma once

#include "Array.h"

#include <vector>

namespace plantfit {

struct RootElements {
    Array roots;  // sorted complex column, or the error array of the root finding
    std::vector<double> omega;
    std::vector<double> zeta;
};

// Roots in ascending magnitude; of equal magnitudes a negative imaginary part
// first. Real arrays are sorted by absolute value; error arrays pass.
[[nodiscard]] Array sortRoots(const Array& z);
// Roots of the s-plane polynomial record p (normalised in place).
[[nodiscard]] RootElements continuousElements(double* p);
// Roots of the z-plane polynomial record p mapped to the s-plane with period T;
// a root on the negative real axis counts as its absolute value.
[[nodiscard]] RootElements discreteElements(double* p, double T);

// Writes the roots, frequencies and damping ratios into caller records.
void storeElements(const RootElements& e, double* roots, double* omega, double* zeta);

}  // namespace plantfit
