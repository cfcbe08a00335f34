// The trace data file (*.TDT) on bytes: a first line with the tag and the version,
// tagged lines with the trace's header, settings, display references and trigger
// sample, then one "D" line per row. Version 1.1 holds the value rows; older files
// hold the drive's raw words, which the trace window decodes.
#pragma once

#include "app/core/DataFileIo.h"
#include "app/trace/TraceState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char kTraceFileTag[] = "KELDAR Trace Data";
inline constexpr int kTraceColumns = 11;

// Row 0: the sampling interval and the ten channel sources; rows 1 on: time and values.
using TraceValueRow = std::array<float, kTraceColumns>;

struct TraceFileRecord {
    TraceInfo Info;  // Valid 0
    std::int16_t Trigger = 0;
    float Version = 0.0f;
    bool RawFormat = false;                // a file below version 1.1
    std::vector<TraceValueRow> Rows;       // version 1.1 and above
    std::vector<std::int16_t> RawWords;    // below 1.1: time word and channel words per sample
};

// The whole file (version 1.1) of a trace and its value rows; nullopt when the
// trace's settings give no channel.
[[nodiscard]] std::optional<std::string> WriteTraceFileBytes(const TraceInfo& info, int trigger,
                                                             const std::vector<TraceValueRow>& rows);

// Reads a whole file. On Bad, `errNo` is the run-time error number that stopped it;
// `record` is written only on success.
[[nodiscard]] DataFileError ReadTraceFileBytes(std::string_view bytes, TraceFileRecord& record, int& errNo);
