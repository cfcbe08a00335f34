// The machine analyzer window's start command: the torque and stroke taken, the
// station checked, the operator's confirmations asked, then the run through the run
// dialogs, whose result becomes the one shown. The dialogs come in as hooks.
#pragma once

#include "app/analyzer/AnalyzerData.h"

#include <QString>

#include <functional>

class AnalyzerView;

// The safety sheet and the run dialog.
struct AnalyzerRunHooks {
    // The modal safety sheet naming the station the run will vibrate (`target`, as
    // AnalyzerTargetText words it): 1 when the operator pressed OK.
    std::function<int(const QString& target)> Confirm;
    // The modal run on `station` (mode 0 normal, 1 vertical axis, torque in % of the
    // rated torque, stroke in revolutions); true when it succeeded and replaced
    // `result`, false with `result` untouched.
    std::function<bool(int station, int mode, int torque, int stroke, AnalyzerResultTable& result)> Analyzer;
};

struct AnalyzerStartInputs {
    bool Vertical = false;  // the vertical axis mode is selected
    QString Torque;         // the texts of the torque and stroke boxes
    QString Stroke;
    QString Caption;        // the window's caption, the boxes' title
};

enum class AnalyzerStartOutcome {
    Refused,    // a setting out of range, OFFLINE, no system or a station left out of polling
    Stopped,    // the operator cancelled a confirmation
    Failed,     // the run failed or was cancelled: the box said so
    Succeeded,  // the view shows the new result
};

// Checks the line and station: message 8 OFFLINE, 304 without a system, silence for a
// station the polling left out; true when the run may go to `station`.
[[nodiscard]] bool CheckAnalyzerStation(int station);

// The sentence that names the station a run will vibrate and its model, such as
// "... the motor of Node 03 (VQ-P340).".
[[nodiscard]] QString AnalyzerTargetText(int station);

// Runs on the station current when it is called: the questions name it, and the run
// goes to it even when another station becomes current meanwhile. A station whose
// refused stop is outstanding is refused; a failed run whose stop the drive refused
// leaves the telling to the refused-stop box.

[[nodiscard]] AnalyzerStartOutcome StartAnalyzer(const AnalyzerStartInputs& inputs, const AnalyzerRunHooks& hooks,
                                                 AnalyzerView& view);
