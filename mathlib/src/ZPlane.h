// Mapping of z-plane roots to the s-plane and the sorted root tables built
// from it.
#pragma once

#include "Array.h"

#include <cstdint>

namespace plantfit {

// s = ln(z)/T of one root; the root 0 gives 0.
void zToS(double x, double y, double T, double& sr, double& si);
// The 4 x m root table of the discrete polynomial record p (normalised in
// place), sorted by row 2 (key 0), row 3 (key 1) or row 0 (key 2).
[[nodiscard]] std::int32_t rootTable(double* p, double T, std::int32_t key, Array& table);

}  // namespace plantfit
