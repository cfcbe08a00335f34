/*
 * Turns the requests in a WindowCalls into calls on one window, skipping those that are absent.
 */
#include "app/shell/ChildCommands.h"

#include "app/shell/CommandState.h"

void ApplyWindowCalls(const WindowCalls& calls, ChildCommands& window)
{
    // Tests whether a value is present, not what it is: a present false still makes the call and
    // disables the button.
    if (calls.SystemRead) {
        window.SetSystemReadEnabled(*calls.SystemRead);
    }
    if (calls.StartEnabled) {
        window.EnableStart(*calls.StartEnabled);
    }
    if (calls.AlarmButtons) {
        window.SetButton(*calls.AlarmButtons);
    }
    if (calls.ModeChange) {
        window.ModeChange();
    }
    if (calls.DriveButtons) {
        window.SetDriveButton(*calls.DriveButtons);
        // The set-up that follows checks the model itself: the drive is asked once.
        if (!calls.ReloadDriveType) {
            window.CheckModelSeries();
        }
    }
    if (calls.ReloadDriveType) {
        window.SetInverterType();
    }
    if (calls.MonitorInterval) {
        window.SetMonitorInterval(*calls.MonitorInterval);
    }
    if (calls.TuneCheck) {
        // The request carries the check button's state alone; both run buttons are switched off
        // with it.
        window.SetTuneButtons(*calls.TuneCheck, false, false);
    }
}
