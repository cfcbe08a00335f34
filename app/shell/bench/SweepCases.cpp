/*
 * Sorts button paths for a benchmark sweep: one table holds the paths to measure and how to
 * prepare each, the other the reasons for leaving paths out. A path is text such as
 * "mnuDisplay/mnuTrace > cmdRead", the window's menu entry first and then each press inside it.
 * FindSweepCase matches a path whole, while SweepSkipReason also takes patterns with a star at one
 * end. Neither lookup consults the other table and some paths are covered by both, so a caller
 * that wants the measured case to win has to ask FindSweepCase first.
 */
#include "app/shell/bench/SweepCases.h"

#include "app/link/LinkSession.h"
#include "app/monitor/widgets/MonitorFormBase.h"
#include "app/shell/bench/MonitorChoices.h"
#include "app/shell/bench/OnlineMainWindow.h"
#include "app/shell/frmMainFlame.h"

#include <algorithm>
#include <iterator>

namespace {

// The data display's and the meters' rows: the terminal lamps and the output frequency
// of stations 3 and 0, what Start and the timer read.
void ChooseRows(const OnlineMainWindow& /*main*/, QWidget& window)
{
    // Data display and meters are reached through their shared base class, so one function
    // prepares both. The cast gives null for a window of another kind, and then no row is chosen
    // and nothing reports it.
    if (auto* form = qobject_cast<MonitorFormBase*>(&window)) {
        ChooseMonitorRows(*form, "Input terminal status", "Output frequency");
    }
}

// Takes the same two arguments as the other preparations so that it fits the table's function
// member. It uses neither, because the channels are chosen without going through the window passed
// in.
void ChooseChannels(const OnlineMainWindow& /*main*/, QWidget& /*window*/)
{
    ChooseOscilloChannels();
}

// The line OFFLINE, so that the press measured takes it ONLINE.
void GoOffline(const OnlineMainWindow& main, QWidget& /*window*/)
{
    // The online state is stored as -1, so a comparison with true, which converts to 1, would miss
    // it. The test also keeps an already offline line as it is: working the switch then would
    // bring it online, and the press to be measured would start from the wrong side.
    if (LinkSession().OnlineFlag == -1) {
        main.Window().LineControl();
    }
}

// Each row is a path, then the function that prepares the window for the press, then a flag.
// Members are filled by position, so a row that sets the flag without a preparation writes nullptr
// in between, and a row with just a path leaves both to their defaults. The rows with the flag
// true end in a Cancel press, made while station 3 is still being asked. Such a row is a case of
// its own beside the shorter path it extends: "Main > sscmdLineControl" and "Main >
// sscmdLineControl > Cancel" are found separately.
const SweepCase kCases[] = {
    // The main window's own buttons.
    {"Main > sscmdLineControl", GoOffline},
    {"Main > cmdChangeDriveMode0"},
    {"Main > cmdChangeDriveMode1"},
    {"Main > cmdChangeDriveMode2"},
    {"Main > spbkyokuSelectUp"},
    {"Main > spbkyokuSelectDown"},
    // The entries that open a window or a dialog.
    {"mnuSysEdit/mnuSystemSettings"},
    {"mnuSysEdit/mnuCommSettings"},
    {"mnuSysEdit/mnuEnvironmentSettings"},
    {"mnuParameter/mnuAllList"},
    {"mnuParameter/mnuFunctionalList"},
    {"mnuParameter/mnuIndividualList/mnuUserGroup1"},
    {"mnuParameter/mnuIndividualList/mnuUserGroup2"},
    {"mnuParameter/mnuBasicSettings"},
    {"mnuDisplay/mnuDataDisplay"},
    {"mnuDisplay/mnuMeterDisplay"},
    {"mnuDisplay/mnuOscilloscope"},
    {"mnuDisplay/mnuAlarmHistory"},
    {"mnuDisplay/mnuTrace"},
    {"mnuErrCheck/mnuVfdStatus"},
    {"mnuErrCheck/mnuFaultDiagnosis/mnuDiagnosisAlarm"},
    {"mnuErrCheck/mnuFaultDiagnosis/mnuDiagnosisNoAlarm"},
    {"mnuTest/mnuTestRun"},
    {"mnuTest/mnuAutoTuning"},
    {"mnuAdvanced/mnuAnalyzer"},
    {"mnuWindowMenu/mnuCascade"},
    {"mnuWindowMenu/mnuTile"},
    {"mnuHelpMenu/mnuAbout"},
    // The all list's command bar.
    {"mnuParameter/mnuAllList > cmdHenkolist"},
    {"mnuParameter/mnuAllList > cmdSyoki"},
    {"mnuParameter/mnuAllList > cmdAllRead"},
    {"mnuParameter/mnuAllList > cmdYomidasi"},
    {"mnuParameter/mnuAllList > cmdAllSyogo"},
    {"mnuParameter/mnuAllList > cmdAllWrite"},
    {"mnuParameter/mnuAllList > cmdKakikomi"},
    // The monitors: Start with rows on station 3 and 0, the oscilloscope's measurement.
    {"mnuDisplay/mnuDataDisplay > sscmdStartButton", ChooseRows},
    {"mnuDisplay/mnuMeterDisplay > sscmdStartButton", ChooseRows},
    {"mnuDisplay/mnuOscilloscope > cmdStart", ChooseChannels},
    {"mnuDisplay/mnuOscilloscope > cmdSettei", ChooseChannels},
    {"mnuDisplay/mnuTrace > cmdRead"},
    {"mnuDisplay/mnuTrace > cmdSetUp"},
    {"mnuDisplay/mnuTrace > cmdTrace"},
    {"mnuDisplay/mnuTrace > cmdScale"},
    // A station chosen in a monitor's first row: the reads of what the row shows.
    {"mnuDisplay/mnuDataDisplay > spbKyokuban0Up", ChooseRows},
    {"mnuDisplay/mnuMeterDisplay > spbKyokuban0Up", ChooseRows},
    // The system settings' System Read, and its Cancel while station 3 is read.
    {"mnuSysEdit/mnuSystemSettings > sscmdAllRead"},
    {"mnuSysEdit/mnuSystemSettings > sscmdAllRead > Cancel", nullptr, true},
    // The line's switch ONLINE, and its Cancel while station 3 is asked.
    {"Main > sscmdLineControl > Cancel", GoOffline, true},
    {"mnuParameter/mnuBasicSettings > cmdKakutei"},
    // The alarm windows' passes.
    {"mnuDisplay/mnuAlarmHistory > Block Read"},
    {"mnuDisplay/mnuAlarmHistory > Alarm Clear"},
    {"mnuDisplay/mnuAlarmHistory > VFD Reset"},
    {"mnuErrCheck/mnuFaultDiagnosis/mnuDiagnosisAlarm > Block Read"},
    {"mnuErrCheck/mnuFaultDiagnosis/mnuDiagnosisAlarm > Alarm Clear"},
    {"mnuErrCheck/mnuFaultDiagnosis/mnuDiagnosisAlarm > VFD Reset"},
    // The VFD status's Absolute/% toggle: every row read again.
    {"mnuErrCheck/mnuVfdStatus > Absolute Value"},
    {"mnuTest/mnuAutoTuning > Check"},
    // The dialogs' own buttons: their OK after the press that opened them.
    {"mnuParameter/mnuAllList > cmdSyoki > OK"},
    {"mnuDisplay/mnuOscilloscope > cmdSettei > cmdKakutei", ChooseChannels},
    {"mnuDisplay/mnuOscilloscope > cmdStart > cmdOK", ChooseChannels},
    {"mnuDisplay/mnuTrace > cmdSetUp > cmdConfirm"},
    {"mnuTest/mnuAutoTuning > Check > cmd_ATuneD1_Ok"},
    {"mnuTest/mnuAutoTuning > Check > cmdPrWrite"},
    // Cancel of the trace memory's read while station 3 is read.
    {"mnuDisplay/mnuTrace > cmdRead > CancelButton", nullptr, true},
    {"mnuDisplay/mnuTrace > cmdSetUp > cmdConfirm > cmdOK"},
    // The Cancel of the batch and progress windows while station 3 is asked.
    {"mnuParameter/mnuAllList > cmdAllRead > Cancel", nullptr, true},
    {"mnuParameter/mnuAllList > cmdAllSyogo > Cancel", nullptr, true},
    {"mnuParameter/mnuAllList > cmdSyoki > OK > Cancel", nullptr, true},
    {"mnuDisplay/mnuTrace > cmdSetUp > cmdConfirm > cmdOK > Cancel", nullptr, true},
};

// Each row is a path or a pattern, then the reason it is not measured. A pattern has its star at
// the very start, as in "* > cmdHelp", or at the very end after " > "; a star elsewhere is plain
// text. The first row that matches wins, so a path with its own reason must stand above a pattern
// that covers it: "mnuDisplay/mnuTrace > cmdSetUp > cmdCancel" would otherwise get the reason
// given for the arrows. A reason split over two literals is joined with nothing between them, so
// the first part keeps its trailing space.
const SweepSkip kSkips[] = {
    {"mnuFile/mnuFileOpen", "disabled while no child window is open; the monitors' File Open is measured by "
                            "bench_silent_windows (data_display_open, meters_open)"},
    {"mnuFile/mnuFileClose", "disabled while no child window is open"},
    {"mnuFile/mnuFileSave/mnuFileSaveNew", "disabled while no child window is open; a file dialog, no drive"},
    {"mnuFile/mnuFileSave/mnuFileSaveOld", "disabled while no child window is open; a file dialog, no drive"},
    {"mnuFile/mnuFileSaveAs/mnuFileSaveAsNew", "disabled while no child window is open; a file dialog, no drive"},
    {"mnuFile/mnuFileSaveAs/mnuFileSaveAsOld", "disabled while no child window is open; a file dialog, no drive"},
    {"mnuFile/mnuFilePrint", "disabled while no child window is open; prints to a real printer"},
    {"mnuFile/mnuFileExit", "ends the program"},
    {"mnuHelpMenu/mnuContents", "opens the help viewer, no drive"},
    {"Main > cmdEdit", "the individual-list editor, disabled with no individual list active; no drive"},
    {"* > cmdHelp", "opens the help viewer, no drive"},
    {"mnuParameter/mnuAllList > cmdCopy", "a file dialog first; the copy writes nothing until a file is chosen"},
    {"mnuSysEdit/mnuCommSettings > *", "the communication settings' dialog: no request to a drive"},
    {"mnuSysEdit/mnuEnvironmentSettings > *", "the environment settings' dialog: no request to a drive"},
    {"mnuHelpMenu/mnuAbout > *", "the version window: no request to a drive"},
    {"mnuSysEdit/mnuSystemSettings > sscmdShinki", "clears the system being edited: no request to a drive"},
    {"mnuSysEdit/mnuSystemSettings > sscmdKakutei", "takes the edits into the system: no request to a drive"},
    {"mnuParameter/mnuFunctionalList > *", "the command bar runs the All List's commands (one list code, one batch "
                                           "window), measured there"},
    {"mnuParameter/mnuIndividualList/mnuUserGroup1 > *", "the command bar runs the All List's commands, measured there"},
    {"mnuParameter/mnuIndividualList/mnuUserGroup2 > *", "the command bar runs the All List's commands, measured there"},
    {"* > sscmdPauseButton", "Hold stops the timer's reads: no request to a drive"},
    {"mnuDisplay/mnuDataDisplay > spbKyokuban0Down", "the same pass as row 1's arrow up"},
    {"mnuDisplay/mnuDataDisplay > spbKyokuban1Up", "the same pass as row 1's"},
    {"mnuDisplay/mnuDataDisplay > spbKyokuban1Down", "the same pass as row 1's"},
    {"mnuDisplay/mnuDataDisplay > spbKyokuban2Up", "the same pass as row 1's"},
    {"mnuDisplay/mnuDataDisplay > spbKyokuban2Down", "the same pass as row 1's"},
    {"mnuDisplay/mnuDataDisplay > spbKyokuban3Up", "the same pass as row 1's"},
    {"mnuDisplay/mnuDataDisplay > spbKyokuban3Down", "the same pass as row 1's"},
    {"mnuDisplay/mnuMeterDisplay > spbKyokuban0Down", "the same pass as row 1's arrow up"},
    {"mnuDisplay/mnuMeterDisplay > spbKyokuban1Up", "the same pass as row 1's"},
    {"mnuDisplay/mnuMeterDisplay > spbKyokuban1Down", "the same pass as row 1's"},
    {"mnuDisplay/mnuMeterDisplay > spbKyokuban2Up", "the same pass as row 1's"},
    {"mnuDisplay/mnuMeterDisplay > spbKyokuban2Down", "the same pass as row 1's"},
    {"mnuDisplay/mnuMeterDisplay > spbKyokuban3Up", "the same pass as row 1's"},
    {"mnuDisplay/mnuMeterDisplay > spbKyokuban3Down", "the same pass as row 1's"},
    {"mnuDisplay/mnuOscilloscope > cmdScale", "the scale dialog: no request to a drive"},
    {"mnuDisplay/mnuOscilloscope > cmdSaisei", "plays the samples taken back: no request to a drive"},
    {"mnuDisplay/mnuTrace > CH/Terminal Change", "chooses what a channel shows: no request to a drive"},
    {"mnuDisplay/mnuTrace > CH/Terminal Change#2", "chooses what a channel shows: no request to a drive"},
    {"mnuDisplay/mnuTrace > CH/Terminal Change#3", "chooses what a channel shows: no request to a drive"},
    {"mnuDisplay/mnuTrace > CH/Terminal Change#4", "chooses what a channel shows: no request to a drive"},
    {"mnuErrCheck/mnuVfdStatus > Hold", "Hold stops the timer's reads: no request to a drive"},
    {"mnuTest/mnuTestRun > QToolButton", "the set frequency's arrows: written with the next JOG"},
    {"mnuTest/mnuTestRun > QToolButton#2", "the set frequency's arrows: written with the next JOG"},
    {"mnuTest/mnuTestRun > Command1_0", "starts the motor; the JOG on a slow station is measured by bench_silent_windows "
                                        "(BM_JogOnSlowStation), its stop by shell_stop_tests"},
    {"mnuTest/mnuTestRun > Command1_1", "starts the motor, as JOG FWD"},
    {"mnuTest/mnuAutoTuning > FWD", "starts the motor; the tuning's reads are measured by bench_silent_windows "
                                    "(auto_tuning), its stop by shell_stop_tests"},
    {"mnuTest/mnuAutoTuning > REV", "starts the motor, as FWD"},
    {"mnuAdvanced/mnuAnalyzer > cmdAnalyze", "starts the motor; the run's reads are measured by bench_silent_windows "
                                             "(analyzer), its stop by shell_stop_tests"},
    {"mnuParameter/mnuAllList > cmdSyoki > Cancel", "closes the choice: no request to a drive"},
    {"mnuDisplay/mnuOscilloscope > cmdSettei > cmdCancel", "closes the settings: no request to a drive"},
    {"mnuDisplay/mnuOscilloscope > cmdStart > cmdCancel", "closes the start's choice: no request to a drive"},
    {"mnuDisplay/mnuTrace > cmdSetUp > cmdCancel", "closes the settings: no request to a drive"},
    {"mnuDisplay/mnuOscilloscope > cmdSettei > *", "the arrows step a station or a number in the dialog: the "
                                                   "settings are read and taken with OK"},
    {"mnuDisplay/mnuTrace > cmdSetUp > *", "the arrows step a setting in the dialog: it is written with "
                                           "View Parameter"},
    {"mnuDisplay/mnuTrace > cmdSetUp > cmdConfirm > cmdNG", "closes the parameters shown: no request to a drive"},
    {"mnuTest/mnuAutoTuning > Check > cmdPrWrite > *", "the tuning's parameter dialog again, as after Check: "
                                                       "its OK and Block Write are measured there"},
    {"mnuParameter/mnuAllList > cmdAllRead > OK", "closes the list of the parameters not read: no request to a drive"},
    {"mnuParameter/mnuAllList > cmdAllSyogo > OK", "closes the list of the parameters that differ: no request to a drive"},
    {"mnuSysEdit/mnuSystemSettings > sscmdAllRead > Cancel > OK", "closes the box the Cancel brought: no request"},
    {"mnuDisplay/mnuTrace > cmdSetUp > cmdConfirm > cmdOK > OK", "closes the box the settings' writing brought: no "
                                                                 "request"},
    {"mnuSysEdit/mnuSystemSettings > sscmdAllRead > Cancel > Cancel", "closes what the Cancel of System Read "
                                                                        "brought: no request"},
    {"mnuDisplay/mnuTrace > cmdRead > CancelButton > CancelButton", "Cancel again while the read goes on to its "
                                                                     "first sample word: no request"},
    {"mnuAdvanced/mnuAnalyzer > cmdOptimize", "scales the graphs: no request to a drive"},
    {"mnuAdvanced/mnuAnalyzer > cmdUp0", "scales the graphs: no request to a drive"},
    {"mnuAdvanced/mnuAnalyzer > cmdDown0", "scales the graphs: no request to a drive"},
    {"mnuAdvanced/mnuAnalyzer > cmdUp1", "scales the graphs: no request to a drive"},
    {"mnuAdvanced/mnuAnalyzer > cmdDown1", "scales the graphs: no request to a drive"},
};

}  // namespace

// Returns the row for a path that is measured, or nullptr when kCases has none. The pointer leads
// into the constant table, so it stays valid while the program runs and the caller must not delete
// it.
const SweepCase* FindSweepCase(const QString& key)
{
    // The whole text has to agree, capitals and the spaces around ">" included, and a star has no
    // special meaning here. If a path were listed twice, the second row would never be found.
    const auto at = std::find_if(std::begin(kCases), std::end(kCases),
                                 [&](const SweepCase& c) { return key == QLatin1String(c.key); });
    // The end position lies one past the last row and must not be dereferenced, so it is turned
    // into nullptr first.
    return at == std::end(kCases) ? nullptr : &*at;
}

// Tries each row in up to three ways: as the whole path, as a pattern for the last press, and as a
// pattern for one press below a given path. The star counts just in the table's text; in the key
// passed in it is an ordinary character. The reason returned is a string literal, not owned by the
// caller.
const char* SweepSkipReason(const QString& key)
{
    // Table order decides between two patterns as well. "mnuSysEdit/mnuCommSettings > cmdHelp"
    // fits both "* > cmdHelp" and "mnuSysEdit/mnuCommSettings > *", and gets the help viewer's
    // reason because that row comes first.
    for (const SweepSkip& skip : kSkips) {
        // A view of the literal without a copy; the pieces cut from it below are views too.
        const QLatin1String skipKey(skip.key);
        if (key == skipKey) {
            return skip.reason;
        }
        // Dropping the star leaves " > cmdHelp", separator included, so the name has to be the
        // entire last step: a button whose name merely ends in cmdHelp does not match. The number
        // of steps before it does not matter.
        if (skipKey.startsWith(QLatin1String("* > ")) && key.endsWith(skipKey.mid(1))) {
            return skip.reason;
        }
        // Dropping the star leaves the prefix with its separator, and what follows it in the key
        // must be a single step. For "mnuHelpMenu/mnuAbout > *", 24 characters long, the prefix is
        // 23 and the rest starts at index 23: "mnuHelpMenu/mnuAbout > OK" matches, the same path
        // with " > Cancel" added does not. Without this limit "mnuDisplay/mnuTrace > cmdSetUp > *"
        // would also take "cmdConfirm > cmdNG" below it, whose own row stands further down.
        if (skipKey.endsWith(QLatin1String(" > *")) && key.startsWith(skipKey.chopped(1)) &&
            !key.mid(skipKey.size() - 1).contains(QLatin1String(" > "))) {
            // A measured path can end up here too: "mnuDisplay/mnuTrace > cmdSetUp > cmdConfirm"
            // is a row of kCases and still gets the arrows' reason, so a reason alone does not
            // prove that a path goes unmeasured.
            return skip.reason;
        }
    }
    // No row covers the path. If FindSweepCase gives nullptr for it as well, the path is in
    // neither table.
    return nullptr;
}
