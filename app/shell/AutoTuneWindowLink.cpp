/*
 * Builds the auto-tuning window with its polling and parameter-dialog hooks, and passes the main
 * window's calls on to it. An active flag, cleared on deactivation, keeps repeated activations
 * from refreshing the window again.
 */
#include "app/shell/AutoTuneWindowLink.h"

#include "app/diagnosis/testrun/widgets/frmATuneDialog1.h"
#include "app/diagnosis/testrun/TestRunLink.h"
#include "app/diagnosis/testrun/widgets/frmAutoTune.h"
#include "app/link/PollingService.h"
#include "app/shell/ShellControls.h"

ChildWindow AutoTuneWindowLink::Create(WindowContext& context, int)
{
    AutoTuneHooks hooks;
    hooks.EnablePolling = [](bool enable) { EnablePolling(enable); };
    hooks.ShowParameterDialog = [&context] {
        ShowTuneParameterDialog({context.Controls.Panel(), context.Controls.Hooks()}, &context.Frame);
    };
    auto* window = new frmAutoTune(std::make_shared<DriveTestRunLink>(), std::move(hooks));
    return LinkedWindow(window, std::make_unique<AutoTuneWindowLink>(*window));
}

void AutoTuneWindowLink::SetTuneButtons(bool check, bool drive, bool stop)
{
    window_.SetDriveButton(check, drive, stop);
}

void AutoTuneWindowLink::TuneActivate()
{
    window_.TuneActivate();
}

void AutoTuneWindowLink::Activated()
{
    if (!active_) {
        // Set before the refresh, so that an activation arriving while TuneActivate still runs
        // finds the flag set and does nothing.
        active_ = true;
        window_.TuneActivate();
    }
}
