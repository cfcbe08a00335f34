// The series of a drive model, told by the start of its name: the code that the
// model-dependent rules of the program and of the drive simulator are keyed by.
#pragma once

#include <string_view>

inline constexpr int kSeriesL3 = 191;
inline constexpr int kSeriesM3 = 245;
inline constexpr int kSeriesM3J = 170;
inline constexpr int kSeriesM4 = 247;
inline constexpr int kSeriesN3 = 85;
inline constexpr int kSeriesR3 = 69;
inline constexpr int kSeriesP3 = 37;
inline constexpr int kSeriesK3 = 165;

// The series code of a model name by its first five characters (the M3 series'
// "J" models, with "J" as eighth character, have their own code); 0 for any other.
[[nodiscard]] int SeriesOfModelName(std::string_view name);
