// Unit codes of a value's attribute byte (bits 0 to 4).
#pragma once

namespace drivesim::unit {

inline constexpr int kNone = 0;
inline constexpr int kHz = 1;
inline constexpr int kAmp = 2;
inline constexpr int kVolt = 3;
inline constexpr int kSecond = 4;
inline constexpr int kPercent = 5;
inline constexpr int kKw = 6;
inline constexpr int kRpm = 7;
inline constexpr int kHour = 11;

}  // namespace drivesim::unit
