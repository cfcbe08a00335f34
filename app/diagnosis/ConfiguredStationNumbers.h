// The configured stations as numbers, in ascending order; empty when no station is
// configured (whatever the list still holds then).
#pragma once

#include <vector>

[[nodiscard]] std::vector<int> ConfiguredStationNumbers();
