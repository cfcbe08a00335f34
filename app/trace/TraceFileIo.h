// Saving and loading a trace data file on disk, with the messages the user gets:
// a save goes through a temporary file, so a failed one leaves the old file whole.
#pragma once

#include "app/trace/TraceFile.h"

#include <QString>

// Largest trace file read: far above what a drive's trace memory gives.
inline constexpr std::uint64_t kTraceFileLimit = 8u * 1024u * 1024u;

// Writes the file. False without a file when the trace has no channel; False after
// message 500 with the run-time error when the file could not be written.
[[nodiscard]] bool SaveTraceFile(const QString& path, const TraceInfo& info, int trigger,
                                 const std::vector<TraceValueRow>& rows);

// Reads the file into `record` (untouched on failure). A foreign file gives message
// 450, an unreadable or malformed one message 500 with its run-time error.
[[nodiscard]] bool LoadTraceFile(const QString& path, TraceFileRecord& record);
