// The reference data of the program run: the reference tables read at start from
// the *.TBL files and the constant text tables built at start from the string table.
// One record, reached through References(); tests start from ResetReferences().
#pragma once

#include "app/core/ReferenceRows.h"

#include <QString>

#include <array>
#include <vector>

struct ReferenceState {
    std::vector<AlarmInfo> AlarmTable;
    std::vector<MonitorItem> MonitorItems;
    std::vector<NakErrInfo> NakErrTable;
    std::vector<TerminalName> InputTerminals;
    std::vector<TerminalName> OutputTerminals;

    // -1 once the table was read; a reader returns at once (True) after that.
    int AlarmTableLoaded = 0;
    int MonitorItemsLoaded = 0;
    int NakErrTableLoaded = 0;
    int InputTerminalsLoaded = 0;
    int OutputTerminalsLoaded = 0;

    // The trace tables, each row keyed by a series code (0 serves every series
    // without a row of its own).
    std::vector<TraceStatusRow> TraceStatusTable;
    std::vector<TraceTriggerRow> TraceTrigger1Table;
    std::vector<TraceTriggerRow> TraceTrigger2Table;
    std::vector<TraceTerminalRow> TraceInputTable;
    std::vector<TraceTerminalRow> TraceOutputTable;

    // The texts of the bits of the trouble-diagnosis words A1 and A2.
    std::vector<DiagBitText> TroubleA1;
    std::vector<DiagBitText> TroubleA2;

    // The machine analyzer's error texts by code.
    std::vector<AnalyzerAlarmRow> AnalyzerAlarmTable;

    // The constant text tables: window titles, unit texts, operation-mode names,
    // status suffixes, short communication-error texts and file-dialog filters.
    std::array<WindowInfo, kWindowKindCount> WindowTable;
    std::array<UnitInfo, 22> UnitTable;
    std::array<QString, 8> ModeNames;
    std::array<QString, 12> StatusSuffixes;
    std::array<QString, 8> CommErrTexts;
    QString NakPrefix;
    FileFilterTexts FileFilters;
    QString LoadingText;
    QString ChangedText;
    QString ClickText;
};

// The program's reference data.
[[nodiscard]] ReferenceState& References();

// Every table empty and unread again.
void ResetReferences();
