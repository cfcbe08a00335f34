// The machine analysis on coefficient lists: characteristic figures, band
// models, the split frequency, the band merges and the model reduction, as
// the exported functions and the analyzer steps use them.
#pragma once

#include "Model.h"

#include <array>
#include <cstdint>

namespace plantfit {

// Figures of m_chara: wl, 10000 K, wp, wz0, Gmax, 1/(Gmax K).
using Figures = std::array<double, 6>;

inline constexpr double kFiftyHz = 314.1592653589793;
inline constexpr double kTwoPi = 6.283185307179586;

// Not re-entrant: works in static tables.
[[nodiscard]] std::int32_t characteristic(const Tf& tf, double T, double tolZeta, double tolOmega, double x,
                                          bool sampled, Figures& fig);

[[nodiscard]] std::int32_t bandLow(const Tf& tf, double f, double tolZeta, double tolOmega, Tf& out);
[[nodiscard]] std::int32_t bandMid(const Tf& tf, double fLo, double fHi, double tolZeta, double tolOmega, Tf& out);
[[nodiscard]] std::int32_t bandHigh(const Tf& tf, double f, Tf& out);

// Split frequency in Hz; 0 when none was found (also when a step failed).
[[nodiscard]] double splitFrequency(const Tf& low, const Tf& mid);
// The gain reference of the merges: the low band up to 5 Hz, else the middle.
[[nodiscard]] const Tf& gainReference(const Tf& low, const Tf& mid, double fs);

struct LowMidMerge {
    Tf merged;
    Tf low;
    Tf mid;
};
struct HighMerge {
    Tf merged;
    Tf high;
};
[[nodiscard]] std::int32_t mergeLowMid(const Tf& low, const Tf& mid, double tolZetaL, double tolOmegaL, double tolZetaM,
                                       double tolOmegaM, double fs, LowMidMerge& out);
[[nodiscard]] std::int32_t mergeHigh(const Tf& low, const Tf& mid, const Tf& high, const Tf& reduced, double fs,
                                     HighMerge& out);
// 1 when no split frequency is found.
[[nodiscard]] std::int32_t reduceLowMid(const Tf& merged, const Tf& low, const Tf& mid, const Tf& high, Tf& out);

}  // namespace plantfit
