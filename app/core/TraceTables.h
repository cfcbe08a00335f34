// The trace reference tables read at start: trace status texts and colours, the two
// trigger-signal lists and the trace input and output terminal names, each row keyed
// by a series code (0 serves every series without a row of its own).
#pragma once

#include "app/core/ReferenceRows.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// Whole-file parsers: 0, or the error number with `table` unchanged.
[[nodiscard]] int ParseTraceStatusTable(const std::string& bytes, int codePage, std::vector<TraceStatusRow>& table);
[[nodiscard]] int ParseTraceTriggerTable(const std::string& bytes, int codePage, std::vector<TraceTriggerRow>& table);
[[nodiscard]] int ParseTraceTerminalTable(const std::string& bytes, int codePage, std::vector<TraceTerminalRow>& table);

// Reads the five files (status, trigger 1, trigger 2, input, output terminals); False
// with the error number of the first failing file: the tables before it are read,
// it and the later ones stay as they were.
[[nodiscard]] bool ReadTraceTables(int& errNo);

// Index of the first status row of that code and series, else of series 0; -1.
[[nodiscard]] int FindTraceStatus(int code, int model);
// The name of the first trigger row of that code and series; "" or empty falls back
// to series 0.
[[nodiscard]] QString GetTriggerName(const std::vector<TraceTriggerRow>& table, int code, int model);
// Index of the first terminal row of that mask and series, else of series 0; -1.
[[nodiscard]] int FindTerminalEntry(const std::vector<TraceTerminalRow>& table, int mask, int model);

// What a trigger combo box lists for a series: each run of one code once, named for
// the series or series 0, unnamed codes left out; `selected` the entry of code 9999
// or -1.
struct TriggerListEntry {
    QString Name;
    int Code = 0;
};
[[nodiscard]] std::vector<TriggerListEntry> TriggerListEntries(const std::vector<TraceTriggerRow>& table, int model,
                                                               int& selected);
