// Saving and loading an analyzer data file on disk, with the messages the user gets:
// a save goes through a temporary file, so a failed one leaves the old file whole,
// and a load changes nothing unless the whole file was good.
#pragma once

#include "app/analyzer/AnalyzerFile.h"

#include <QString>

// Largest analyzer file read: far above the 559 lines of a run's result.
inline constexpr std::uint64_t kAnalyzerFileLimit = 4u * 1024u * 1024u;

// Writes the file; false after message 500 with the run-time error when it could not.
[[nodiscard]] bool SaveAnalyzerFile(const QString& path, const AnalyzerResultTable& result,
                                    const AnalyzerRawTable& raw);

// Reads the file into `content` (untouched on failure). A foreign file gives message
// 450, an unreadable or malformed one message 500 with its run-time error.
[[nodiscard]] bool LoadAnalyzerFile(const QString& path, AnalyzerFileContent& content);
