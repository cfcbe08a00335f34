// The polling's window side for tests without windows: the real drive reads and
// boxes, the captions recorded, no alarm box and no timer.
#pragma once

#include "app/link/DrivePollingHost.h"

#include <vector>

class WindowlessHost : public DrivePollingHost {
public:
    AlarmAnswer DispAlarmForm(int, QString&) override { return AlarmAnswer::No; }
    void OpenAlarmWindow() override {}
    void SetModeCaption(const QString& text) override { captions.push_back(text); }
    void SetModeColour(ModeColour) override {}
    void SetTimerInterval(int) override {}
    void SetTimerEnabled(bool) override {}
    int TimerInterval() override { return 0; }
    bool TimerEnabled() override { return false; }

    std::vector<QString> captions;
};
