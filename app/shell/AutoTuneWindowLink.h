// The main window's calls on the auto-tuning window (its buttons, the refresh for a
// station), forwarded to the window.
#pragma once

#include "app/shell/ChildCommands.h"

class frmAutoTune;

class AutoTuneWindowLink : public ChildCommands {
public:
    explicit AutoTuneWindowLink(frmAutoTune& window) : window_(window) {}
    void SetTuneButtons(bool check, bool drive, bool stop) override;
    void TuneActivate() override;

private:
    frmAutoTune& window_;
};
