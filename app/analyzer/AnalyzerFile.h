// The analyzer data file (*.hdt) on bytes: a tag line, the marker row and the Bode
// points of a result, "END", then 256 lines of the six raw sample words of the three
// steps. Plain text, CR LF, "." as the decimal point whatever the locale.
#pragma once

#include "app/analyzer/AnalyzerData.h"
#include "app/core/DataFileIo.h"

#include <string>
#include <string_view>

inline constexpr char kAnalyzerFileTag[] = "KELDAR Analyser Data";
inline constexpr char kAnalyzerFileVersion[] = "1.0";

// A double in up to 15 significant digits with a leading zero: 0.5, 12.3456, 1E-05.
[[nodiscard]] std::string AnalyzerNumberText(double value);

// The whole file for a result (marker row first) and the raw table.
[[nodiscard]] std::string WriteAnalyzerFileBytes(const AnalyzerResultTable& result, const AnalyzerRawTable& raw);

struct AnalyzerFileContent {
    AnalyzerResultTable Result;  // at least the marker row and one point
    AnalyzerRawTable Raw{};      // samples past the file's raw lines are zero
};

// Reads a whole file. On Bad, `errNo` is the run-time error number that stopped it;
// `content` is written only on success.
[[nodiscard]] DataFileError ReadAnalyzerFileBytes(std::string_view bytes, AnalyzerFileContent& content, int& errNo);
