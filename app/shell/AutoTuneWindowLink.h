// The main window's calls on the auto-tuning window (its buttons, the refresh for a
// station or when it becomes the active window), forwarded to the window.
#pragma once

#include "app/shell/ChildCommands.h"

class frmAutoTune;

class AutoTuneWindowLink : public ChildCommands {
public:
    explicit AutoTuneWindowLink(frmAutoTune& window) : window_(window) {}
    void SetTuneButtons(bool check, bool drive, bool stop) override;
    void TuneActivate() override;
    // The refresh, once per activation: activated again while active (after a message
    // box) it does nothing.
    void Activated() override;
    void Deactivated() override { active_ = false; }

private:
    frmAutoTune& window_;
    bool active_ = false;
};
