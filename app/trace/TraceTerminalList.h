// The entries of a trace screen's terminal selectors: the input terminals when the
// trace holds the input word, the output terminals (bit 15 set) when it holds the
// output word, each run of one mask once, named for the drive's series or series 0.
#pragma once

#include "app/core/ReferenceRows.h"

#include <QString>

#include <vector>

struct TerminalEntry {
    QString Name;
    int ItemValue = 0;  // the bit mask; bit 15 set for the output word
};

// The entries after the first ("No Data", item value 0).
[[nodiscard]] std::vector<TerminalEntry> TerminalEntries(const std::vector<TraceTerminalRow>& inputs,
                                                         const std::vector<TraceTerminalRow>& outputs, bool inputWord,
                                                         bool outputWord, int machineCode);
// After a refill: the index of the first entry named `remembered` (entry 0 being "No
// Data" and `entries` following it), else 0.
[[nodiscard]] int ReselectTerminal(const std::vector<TerminalEntry>& entries, const QString& noData,
                                   const QString& remembered);
