/*
 * Builds the table of trace parameters and gives clamped access to it by parameter number. Reads
 * and writes find their row with FindRow and pass the value through Clamp, so a limit holds even
 * for a value put into a row directly. The channel functions are a thin layer that turns a channel
 * number into a parameter number. InitTraceParamTable has to run first, since an empty table
 * answers -1 or false for the parameters.
 */
#include "app/trace/TraceParamTable.h"

#include "modelfile/CommaItems.h"

#include <algorithm>
#include <cmath>

namespace {

struct RowLimits {
    int From;
    int To;
    float Min;
    float Max;
    float Default;
};

// Each entry is expanded into one row per number, 10 + 1 + 1 + 2 + 1 + 1 + 1 = 17 in all. The
// entries must stay in ascending order because the rows are appended in this order.
constexpr RowLimits kRows[] = {
    {520, 529, -1.0f, -1.0f, 9999.0f},  // channel sources
    {530, 530, 1.0f, 9998.0f, 1.0f},    // sampling interval
    {531, 531, 1.0f, 4.0f, 3.0f},       // sampling mode
    {532, 533, -1.0f, -1.0f, 9999.0f},  // trigger signals 1 and 2
    {534, 534, 600.0f, 1400.0f, 1000.0f},  // trigger level, percent + 1000
    {535, 535, -1.0f, -1.0f, 0.0f},     // trigger condition
    {536, 536, 0.0f, 100.0f, 80.0f},    // pre-trigger share
};

// The first row of the number, walking from the first row to the last.
template <typename Table>
auto* FindRow(int prNo, Table& table)
{
    // The result points into the vector, so it is valid only until the table is rebuilt or grows.
    const auto it = std::find_if(table.begin(), table.end(), [prNo](const TraceParam& r) { return r.PrNo == prNo; });
    return it == table.end() ? nullptr : &*it;
}

float Clamp(float value, const TraceParam& row)
{
    // NaN fails every comparison and needs its own test. It becomes the lower limit, but passes
    // through a row that has none.
    if (row.Min != -1.0f && (std::isnan(value) || value < row.Min)) {
        value = row.Min;
    }
    if (row.Max != -1.0f && value > row.Max) {
        value = row.Max;
    }
    return value;
}

bool IsChannel(int channel)
{
    return channel >= 1 && channel <= kTraceChannelCount;
}

}  // namespace

void InitTraceParamTable(TraceParamTable& table)
{
    table.clear();
    for (const RowLimits& limits : kRows) {
        for (int pr = limits.From; pr <= limits.To; ++pr) {
            // The model position starts at -1, so the parameter counts as unavailable until a
            // position is filled in.
            table.push_back({static_cast<std::int16_t>(pr), -1, -1.0f, limits.Min, limits.Max, limits.Default});
        }
    }
}

// A value not yet set is clamped like any other where the row has a lower limit: an unset 531
// reads as 1, which makes GetTraceChannelCount answer 10.
float GetTraceParam(int prNo, const TraceParamTable& table)
{
    const TraceParam* row = FindRow(prNo, table);
    return row == nullptr ? -1.0f : Clamp(row->Value, *row);
}

float SetTraceParam(int prNo, TraceParamTable& table, float& value)
{
    TraceParam* row = FindRow(prNo, table);
    if (row == nullptr) {
        return -1.0f;
    }
    value = Clamp(value, *row);
    row->Value = value;
    return value;
}

float GetTraceParamDefault(int prNo, const TraceParamTable& table)
{
    const TraceParam* row = FindRow(prNo, table);
    return row == nullptr ? -1.0f : row->Default;
}

bool IsTraceParamAvailable(int prNo, const TraceParamTable& table)
{
    const TraceParam* row = FindRow(prNo, table);
    return row != nullptr && row->ModelIndex != -1;
}

int ChannelCountOfMode(double mode)
{
    static constexpr int kChannels[] = {10, 4, 2, 1};
    for (int m = 1; m <= 4; ++m) {
        // Only an exact whole mode matches, so 2.5 gives 0 channels.
        if (mode == m) {
            return kChannels[m - 1];
        }
    }
    return 0;
}

int GetTraceChannelCount(const TraceParamTable& table)
{
    return ChannelCountOfMode(GetTraceParam(kSamplingModeParam, table));
}

bool IsChannelAvailable(int channel, const TraceParamTable& table)
{
    return IsChannel(channel) && IsTraceParamAvailable(kFirstTraceParam - 1 + channel, table);
}

int GetChannelSource(int channel, const TraceParamTable& table)
{
    if (!IsChannel(channel)) {
        return -1;
    }
    return static_cast<int>(RoundHalfEven(GetTraceParam(kFirstTraceParam - 1 + channel, table)));
}

float SetChannelSource(int channel, TraceParamTable& table, float value)
{
    if (!IsChannel(channel)) {
        return 0.0f;
    }
    return SetTraceParam(kFirstTraceParam - 1 + channel, table, value);
}
