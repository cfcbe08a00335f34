// The main window's program state: the ready flag its commands test, whether the
// station table holds a system, what the trace and analyzer windows hold, and the
// files the monitor, alarm, trace and analyzer windows last used, and the texts and
// cancel flag of the printing. One record, reached through Shell().
#pragma once

#include <QString>

struct ShellStateRecord {
    // -1 ready, 0 busy: while 0 the menu commands, the station spin, the line switch,
    // the mode buttons and the Edit button do nothing.
    int UiReady = 0;
    // How many windows' opening reads go on in steps after they opened (SetOpeningBusy).
    int OpeningsBusy = 0;
    // -1 once the station table holds a loaded, read or confirmed system.
    int SystemLoaded = 0;
    bool TraceDataLoaded = false;
    bool AnalyzerResultPresent = false;
    QString CurrentMonitorFile;
    QString CurrentMeterFile;
    QString CurrentOscilloFile;
    QString CurrentAlarmFile;
    // Kept until the program ends: the file last opened or saved in the trace and
    // analyzer windows.
    QString CurrentTraceFile;
    QString CurrentAnalyzerFile;
    // The page header's file-name line and comment (CR LF between its lines), kept
    // from one print command to the next.
    QString PrintFileName;
    QString PrintComment;
    // 0 while the printing window is open, -1 once it is closed (by its Cancel or at
    // the end of the print).
    int PrintCancel = -1;
};

[[nodiscard]] ShellStateRecord& Shell();
void ResetShell();
