// The main window's side of the cyclic status polling: its mode label, its
// error-check timer (which ticks only while enabled with an interval above 0, as
// an interval of 0 holds it) and the alarm box raised when a polled station reports an alarm.
#pragma once

#include "app/link/DrivePollingHost.h"

class QLabel;
class QTimer;

class MainPollingHost : public DrivePollingHost {
public:
    MainPollingHost(QLabel& modeLabel, QTimer& timer) : label_(modeLabel), timer_(timer) {}

    bool DispAlarmForm(int station, QString& statusText) override;
    void OpenAlarmWindow() override;
    void SetModeCaption(const QString& caption) override;
    void SetModeColour(ModeColour colour) override;
    void SetTimerInterval(int milliseconds) override;
    void SetTimerEnabled(bool enabled) override;
    [[nodiscard]] int TimerInterval() override;
    [[nodiscard]] bool TimerEnabled() override;

private:
    QLabel& label_;
    QTimer& timer_;
    bool armed_ = false;
};
