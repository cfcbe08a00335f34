// The trace window's arithmetic: the drive's raw trace words to values in engineering
// units, values to ratios of the display references, and the trigger time. The
// series code, capacity, rated current, voltage, references and settings all come
// from the trace's own header, so a trace loaded from a file scales by its file.
#pragma once

#include "app/trace/TraceFile.h"
#include "app/trace/TraceState.h"

#include <cstdint>
#include <optional>
#include <vector>

// Row 0: [0] the sampling interval, [1..10] the channel sources (9999 none);
// rows 1..N: [0] the sample time in ms, [1..10] the channel cells.
using TraceTable = std::vector<TraceValueRow>;

inline constexpr float kNoTraceSource = 9999.0f;

// Divisor and decimals of a source code's raw word; a divisor of 0 or one that is not
// finite (a rated current or voltage of 0) leaves the cell 0.
struct TraceScaling {
    double Divisor = 1.0;
    int Decimals = 0;
};
[[nodiscard]] TraceScaling TraceWordScaling(int source, const TraceInfo& info);
// The value a cell of the source is divided by for its ratio; 0 means "the value
// itself". Source 4 (its own value) answers std::nullopt.
[[nodiscard]] std::optional<double> TraceReference(int source, const TraceInfo& info);

// Raw words (per sample a time word, then one word per recorded channel) to values.
// nullopt when the sampling mode gives no channel; surplus words are ignored.
[[nodiscard]] std::optional<TraceTable> DecodeTraceWords(const std::vector<std::int16_t>& raw, const TraceInfo& info);

struct TraceRatios {
    TraceTable Rows;
    std::int32_t TriggerTime = -1;  // -1: no trigger mark
};
// Values to ratios and the trigger time of the 1-based trigger row; a trigger row
// outside 1..N gives -1. nullopt when the sampling mode gives no channel.
[[nodiscard]] std::optional<TraceRatios> MakeTraceRatios(const TraceTable& values, const TraceInfo& info,
                                                         int triggerSample);
// The time of the trigger row rounded half to even; -1 when the row is not a sample.
[[nodiscard]] std::int32_t TraceTriggerTime(const TraceTable& rows, int triggerSample);
