/*
 * Answers two questions about a menu command from fixed lists: whether it may run now, and which
 * child window it opens. It keeps no state, so the caller passes the current UiReady in.
 */
#include "app/shell/MenuRules.h"

#include "app/core/ReferenceRows.h"

#include <utility>

// A command added to the enum falls under the default and is refused at 0 until it is listed here.
bool MenuCommandRuns(MenuCommand command, int uiReady)
{
    switch (command) {
    case MenuCommand::Save:
    case MenuCommand::UserGroup1:
    case MenuCommand::UserGroup2:
    case MenuCommand::FileMenuOpened:
        return true;
    default:
        return uiReady != 0;
    }
}

// Searches the table row by row; a command without a row, such as Cascade or About, ends at -1. A
// new command that opens a window needs a row here.
int WindowKindOf(MenuCommand command)
{
    const std::pair<MenuCommand, int> kinds[] = {
        {MenuCommand::SystemSettings, WkSystemSettings},
        {MenuCommand::AllList, WkAllList},
        {MenuCommand::FunctionalList, WkFunctionalList},
        {MenuCommand::UserGroup1, WkIndividualList1},
        {MenuCommand::UserGroup2, WkIndividualList2},
        {MenuCommand::BasicSettings, WkBasicSettings1},
        {MenuCommand::DataDisplay, WkDataDisplay},
        {MenuCommand::MeterDisplay, WkMeters},
        {MenuCommand::Oscilloscope, WkOscilloscope},
        {MenuCommand::AlarmHistory, WkAlarmHistory},
        {MenuCommand::VfdStatus, WkHealthCheck},
        {MenuCommand::DiagnosisAlarm, WkAlarmDiagnosis},
        {MenuCommand::DiagnosisNoAlarm, WkNoAlarmDiagnosis},
        {MenuCommand::TestRun, WkTestRun},
        {MenuCommand::AutoTuning, WkAutoTuning},
        {MenuCommand::Trace, WkTraceDisplay},
        {MenuCommand::Analyzer, WkMachineAnalyzer},
    };
    for (const auto& [c, kind] : kinds) {
        if (c == command) {
            return kind;
        }
    }
    return -1;
}
