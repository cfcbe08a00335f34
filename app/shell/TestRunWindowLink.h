// The main window's calls on the test run window (JOG buttons, model check, set-up,
// monitor timer), forwarded to the window.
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

private:
    frmTestDrive& window_;
};
