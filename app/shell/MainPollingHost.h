// The main window's side of the cyclic status polling: its mode label, its
// error-check timer (which ticks only while enabled with an interval above 0, as
// an interval of 0 holds it), the alarm pop-up raised over it when a polled station
// reports an alarm, and the alarm diagnosis window opened afresh when the user accepts
// it. A mode waiting for a fresh poll shows faded (see WaitingLook), in the alarm's red too.
#pragma once

#include "app/link/DrivePollingHost.h"

class ChildWindowHost;
class QLabel;
class QTimer;

class MainPollingHost : public DrivePollingHost {
public:
    // Without `children` (tests of the timer) no alarm window is ever open or opened.
    MainPollingHost(QLabel& modeLabel, QTimer& timer, ChildWindowHost* children = nullptr)
        : label_(modeLabel), timer_(timer), children_(children)
    {
    }

    AlarmAnswer DispAlarmForm(int station, QString& statusText) override;
    void OpenAlarmWindow() override;
    void SetModeCaption(const QString& caption) override;
    void SetModeColour(ModeColour colour) override;
    void SetModeWaiting(bool waiting) override;
    void SetTimerInterval(int milliseconds) override;
    void SetTimerEnabled(bool enabled) override;
    [[nodiscard]] int TimerInterval() override;
    [[nodiscard]] bool TimerEnabled() override;

private:
    void ShowModeLook();

    QLabel& label_;
    QTimer& timer_;
    ChildWindowHost* children_;
    bool armed_ = false;
    bool alarm_ = false;
    bool waiting_ = false;
};
