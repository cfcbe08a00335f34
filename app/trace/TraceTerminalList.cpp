// The terminal selectors' entries.
#include "app/trace/TraceTerminalList.h"

#include "app/core/TraceTables.h"
#include "app/trace/TraceGraphMath.h"

namespace {

// Adds at most one entry for each run of neighbouring rows with one mask. Only the previous mask
// is remembered, so masks 1, 1, 2, 1 make three runs and mask 1 is looked up twice.
void AddRuns(std::vector<TerminalEntry>& out, const std::vector<TraceTerminalRow>& table, int machineCode, int bit)
{
    // Starting from 0 skips rows with mask 0 at the top of the table.
    int previous = 0;
    for (const TraceTerminalRow& row : table) {
        if (row.Mask == previous) {
            continue;
        }
        previous = row.Mask;
        const int at = FindTerminalEntry(table, row.Mask, machineCode);
        // A run without a row for this machine code is dropped.
        if (at >= 0) {
            out.push_back({table[static_cast<std::size_t>(at)].Name, (row.Mask & kTerminalMaskBits) | bit});
        }
    }
}

}  // namespace

std::vector<TerminalEntry> TerminalEntries(const std::vector<TraceTerminalRow>& inputs,
                                           const std::vector<TraceTerminalRow>& outputs, bool inputWord,
                                           bool outputWord, int machineCode)
{
    std::vector<TerminalEntry> entries;
    if (inputWord) {
        AddRuns(entries, inputs, machineCode, 0);
    }
    if (outputWord) {
        AddRuns(entries, outputs, machineCode, kOutputWordBit);
    }
    return entries;
}

int ReselectTerminal(const std::vector<TerminalEntry>& entries, const QString& noData, const QString& remembered)
{
    if (remembered == noData) {
        return 0;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Name == remembered) {
            // The list index is one higher because entry 0 comes before the vector: a match at i =
            // 2 gives 3.
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}
