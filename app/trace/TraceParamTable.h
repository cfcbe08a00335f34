// A trace-settings table: the seventeen trace parameters Pr.520 to Pr.536 with their
// limits and defaults, and the clamping accessors every trace window reads and
// writes them through.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr int kFirstTraceParam = 520;
inline constexpr int kLastTraceParam = 536;
inline constexpr int kTraceParamCount = kLastTraceParam - kFirstTraceParam + 1;
inline constexpr int kSamplingModeParam = 531;
inline constexpr int kTraceChannelCount = 10;

// One row. A limit of exactly -1 is no limit; a Value of exactly -1 is no value yet.
struct TraceParam {
    std::int16_t PrNo = 0;
    std::int16_t ModelIndex = -1;  // position in the station's parameter values, -1 none
    float Value = -1.0f;
    float Min = -1.0f;
    float Max = -1.0f;
    float Default = 0.0f;
};

// Rows in ascending parameter order (the block write of the trace list relies on it).
using TraceParamTable = std::vector<TraceParam>;

// (Re)creates the seventeen rows, discarding what the table held.
void InitTraceParamTable(TraceParamTable& table);

// The row's value clamped to its limits; -1 when the table has no row for the number.
[[nodiscard]] float GetTraceParam(int prNo, const TraceParamTable& table);
// Clamps `value` to the row's limits, writes it back into `value` and the row and
// returns it; -1 with nothing changed when there is no such row.
float SetTraceParam(int prNo, TraceParamTable& table, float& value);
// The row's default; -1 when there is no such row.
[[nodiscard]] float GetTraceParamDefault(int prNo, const TraceParamTable& table);
// True when the row exists and the station's model has the parameter.
[[nodiscard]] bool IsTraceParamAvailable(int prNo, const TraceParamTable& table);

// The channel count of the sampling mode (Pr.531): 1 gives 10, 2 gives 4, 3 gives 2,
// 4 gives 1, anything else 0.
[[nodiscard]] int GetTraceChannelCount(const TraceParamTable& table);
// The same from a sampling mode value.
[[nodiscard]] int ChannelCountOfMode(double mode);

// Channels 1 to 10 are Pr.520 to Pr.529; another channel is not available, has
// source -1 and stores nothing (answering 0).
[[nodiscard]] bool IsChannelAvailable(int channel, const TraceParamTable& table);
[[nodiscard]] int GetChannelSource(int channel, const TraceParamTable& table);
float SetChannelSource(int channel, TraceParamTable& table, float value);
