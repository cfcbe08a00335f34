// The main window's calls on the auto-tuning window (its buttons, the refresh for a
// station or when it becomes the active window), forwarded to the window.
#pragma once

#include "app/shell/ChildWindow.h"

class frmAutoTune;

class AutoTuneWindowLink : public ChildCommands {
public:
    explicit AutoTuneWindowLink(frmAutoTune& window) : window_(window) {}
    // The auto-tuning window with its link; its parameter dialog opens over the main window.
    [[nodiscard]] static ChildWindow Create(WindowContext& context, int kind);
    void SetTuneButtons(bool check, bool drive, bool stop) override;
    void TuneActivate() override;
    // A new current station: the window shows it afresh.
    void FollowStation() override { TuneActivate(); }
    // The refresh, once per activation: activated again while active (after a message
    // box) it does nothing.
    void Activated() override;
    void Deactivated() override { active_ = false; }

private:
    frmAutoTune& window_;
    bool active_ = false;
};
