// The drive procedures of the machine analyzer: its start, settings, status and
// measured data. Conventions as for the parameter procedures.
#pragma once

#include <cstdint>

[[nodiscard]] std::uint32_t AnalyzerStart(int station, int code, int cycle);
[[nodiscard]] std::uint32_t AnalyzerSetTorque(int station, int torque);
[[nodiscard]] std::uint32_t AnalyzerSetStrokeLimit(int station, int limit);
[[nodiscard]] std::uint32_t AnalyzerSetAxisDirection(int station, int direction);
[[nodiscard]] std::uint32_t AnalyzerSetFilterTime(int station, int timeConst);
[[nodiscard]] std::uint32_t AnalyzerGetStatus(int station, std::int16_t& tuning, std::int16_t& error);
// The rating torque, 32 bits as the drive gives it.
[[nodiscard]] std::uint32_t AnalyzerGetRatingTorque(int station, std::int32_t& torque);
// Sample `index` (0..255) of the measurement.
[[nodiscard]] std::uint32_t AnalyzerGetData(int station, int index, std::int16_t& torque, std::int16_t& cycle);
