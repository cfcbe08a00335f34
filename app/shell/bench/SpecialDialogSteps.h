// The special parameters' dialogs in the window benchmarks: opened from the all list
// and watched while they read. Apart from the other steps because the meter
// calibration's header and the test run's define the same run command names.
#pragma once

class OnlineMainWindow;
class QObject;

// The parameter's dialog from the active all list's button cell, modally; returns when it closes.
void OpenSpecialFromList(const OnlineMainWindow& main, int paramNo);
// The meter calibration dialog (Pr.900) is up and reads its monitor every 500 ms.
[[nodiscard]] bool MeterDialogReading();
// The analog input calibration dialog (Pr.902) is up and reads the present input.
[[nodiscard]] bool AnalogDialogReading();
// The user's choice in a dialog being shown: "With voltage/current source" in the
// analog input calibration.
void ChooseWithSource(QObject& shown);
