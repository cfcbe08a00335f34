// The constant text tables built once at start from the string table: window
// titles, unit texts, operation-mode names, status suffixes, short
// communication-error texts and the file-dialog filters.
#pragma once

#include <QString>

#include <array>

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

extern std::array<WindowInfo, kWindowKindCount> WindowTable;
extern std::array<UnitInfo, 22> UnitTable;
extern std::array<QString, 8> ModeNames;
extern std::array<QString, 12> StatusSuffixes;
extern std::array<QString, 8> CommErrTexts;
extern QString NakPrefix;
extern FileFilterTexts FileFilters;
extern QString LoadingText;
extern QString ChangedText;
extern QString ClickText;

// Fills every table above in the order start-up needs.
void BuildConstantTables();
