/*
 * Forwards the shell's commands to the test run window and filters its activations, so that the
 * window hears of each change once.
 */
#include "app/shell/TestRunWindowLink.h"

#include "app/diagnosis/testrun/TestRunLink.h"
#include "app/diagnosis/testrun/widgets/frmTestDrive.h"

ChildWindow TestRunWindowLink::Create(WindowContext&, int)
{
    auto* window = new frmTestDrive(std::make_shared<DriveTestRunLink>());
    return LinkedWindow(window, std::make_unique<TestRunWindowLink>(*window));
}

void TestRunWindowLink::SetDriveButton(bool enabled)
{
    window_.SetDriveButton(enabled);
}

void TestRunWindowLink::CheckModelSeries()
{
    window_.N300_check();
}

void TestRunWindowLink::SetInverterType()
{
    window_.SetInverterType();
}

void TestRunWindowLink::SetMonitorInterval(int milliseconds)
{
    window_.SetMonitorInterval(milliseconds);
}

void TestRunWindowLink::Activated()
{
    // The flag is set before the call, so an activation arriving while the window handles this one
    // is dropped too.
    if (!active_) {
        active_ = true;
        window_.Activated();
    }
}

void TestRunWindowLink::Deactivated()
{
    // A deactivation without an earlier activation is ignored, as active_ starts false.
    if (active_) {
        active_ = false;
        window_.Deactivated();
    }
}
