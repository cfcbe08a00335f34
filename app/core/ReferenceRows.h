// The rows of the reference tables read at start (alarm texts, monitor items,
// communication-error texts, terminal names, trace tables, troubleshooting and
// analyzer texts) and of the constant text tables built at start.
#pragma once

#include <QString>

#include <cstdint>

struct AlarmInfo {
    std::int16_t Code = 0;
    std::int16_t HelpId = 0;
    QString ShortName;
    QString Name;
    QString Explanation;
};

struct MonitorItem {
    std::int16_t ItemNo = 0;
    QString Name;
    QString Unit;
    std::uint8_t UseMask = 0;
    std::uint8_t DispMode = 0;
    std::int16_t ItemType = 0;
    std::int16_t MonitorCode = 0;
    std::int16_t ModelKey = 0;  // series code the row applies to, 0 for every series
};

struct NakErrInfo {
    std::int16_t Code = 0;  // the message number of a communication error
    std::int32_t HelpId = 0;
    QString Name;
    QString Text;
};

struct TerminalName {
    std::int16_t Code = 0;
    QString Name;
};

struct TraceStatusRow {
    std::int16_t Code = 0;
    QString Text;
    std::int32_t Color = 0;
    std::int16_t Class = 0;
    std::int16_t Model = 0;
};

struct TraceTriggerRow {
    std::int16_t Code = 0;
    QString Spare;  // kept, never used
    QString Name;
    std::int16_t Model = 0;
};

struct TraceTerminalRow {
    std::int16_t Mask = 0;
    QString Name;
    std::int16_t Model = 0;
};

struct DiagBitText {
    float Mask = 0.0f;
    QString Text;
};

struct AnalyzerAlarmRow {
    std::int16_t Code = 0;
    QString Message;
};

inline constexpr int kWindowKindCount = 21;

// A kind of child window, 0 to 20: the window's tag and the index of WindowTable.
enum WindowKind : int {
    WkSystemSettings = 0,
    WkAllList = 1,
    WkFunctionalList = 2,
    WkIndividualList1 = 3,
    WkIndividualList2 = 4,
    WkBasicSettings1 = 5,
    WkBasicSettings2 = 6,
    WkDataDisplay = 7,
    WkMeters = 8,
    WkOscilloscope = 9,
    WkAlarmHistory = 10,
    WkHealthCheck = 11,
    WkAlarmDiagnosis = 12,
    WkNoAlarmDiagnosis = 13,
    WkTestRun = 14,
    WkAutoTuning = 15,
    WkTraceDisplay = 16,
    WkTraceSettings1 = 17,
    WkTraceSettings2 = 18,
    WkMachineAnalyzer = 19,
    WkTraceReferences = 20,
};

struct WindowInfo {
    QString Title;
    int Active = 0;
};

struct UnitInfo {
    int Code = 0;
    QString Text;
};

// The ten file-dialog filters.
struct FileFilterTexts {
    QString SystemFiles;           // text 124
    QString SystemTextParamFiles;  // text 125
    QString SystemParamFiles;      // text 130
    QString MonitorFiles;          // text 126
    QString MeterFiles;            // text 127
    QString OscilloFiles;          // text 128
    QString AlarmFiles;            // text 129
    QString TraceFiles;            // text 131
    QString AnalyzerFiles;         // text 132
    QString ExcelFiles;            // text 133
};
