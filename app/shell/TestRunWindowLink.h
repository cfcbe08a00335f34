// The main window's calls on the test run window (JOG buttons, model check, set-up,
// monitor timer, its activation), forwarded to the window.
#pragma once

#include "app/shell/ChildWindow.h"

class frmTestDrive;

class TestRunWindowLink : public ChildCommands {
public:
    explicit TestRunWindowLink(frmTestDrive& window) : window_(window) {}
    // The test run window with its link.
    [[nodiscard]] static ChildWindow Create(WindowContext& context, int kind);
    void SetDriveButton(bool enabled) override;
    void CheckModelSeries() override;
    void SetInverterType() override;
    void SetMonitorInterval(int milliseconds) override;
    // A new current station: the window reads its drive type again.
    void FollowStation() override { SetInverterType(); }
    // Once per change: activated again while active (after a message box) it does nothing.
    void Activated() override;
    void Deactivated() override;

private:
    frmTestDrive& window_;
    bool active_ = false;
};
