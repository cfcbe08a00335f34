// The main window's calls on the test run window (JOG buttons, model check, set-up,
// monitor timer, its activation), forwarded to the window.
#pragma once

#include "app/shell/ChildCommands.h"

class frmTestDrive;

class TestRunWindowLink : public ChildCommands {
public:
    explicit TestRunWindowLink(frmTestDrive& window) : window_(window) {}
    void SetDriveButton(bool enabled) override;
    void CheckModelSeries() override;
    void SetInverterType() override;
    void SetMonitorInterval(int milliseconds) override;
    // Once per change: activated again while active (after a message box) it does nothing.
    void Activated() override;
    void Deactivated() override;

private:
    frmTestDrive& window_;
    bool active_ = false;
};
