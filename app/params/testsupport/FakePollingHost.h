// A polling host without windows: ONLINE follows OnlineFlag, the timer is a flag,
// the polled mode of every station is `mode`.
#pragma once

#include "app/link/LinkSession.h"
#include "app/link/PollingHost.h"

// Supplies polling code with fixed answers and remembers only the timer's settings. Online state
// is read from the shared link session at each call, so a test switches it there. Messages,
// captions and colours are dropped, and alarm and message calls return at once.
class FakePollingHost : public PollingHost {
public:
    explicit FakePollingHost(int mode = 0) : mode_(mode) {}
    [[nodiscard]] bool IsOnline() override { return LinkSession().OnlineFlag != 0; }
    // The station number is ignored and the result is 0, so a read cannot fail here.
    [[nodiscard]] std::uint32_t ReadOperationMode(int, ModeReading& reading) override
    {
        reading.mode = static_cast<std::int16_t>(mode_);
        return 0;
    }
    int ShowSystemMessage(int, const QString&) override { return 0; }
    int ShowCommError(int, std::uint32_t) override { return 0; }
    AlarmAnswer DispAlarmForm(int, QString&) override { return AlarmAnswer::No; }
    void OpenAlarmWindow() override {}
    void SetModeCaption(const QString&) override {}
    void SetModeColour(ModeColour) override {}
    void SetTimerInterval(int milliseconds) override { interval_ = milliseconds; }
    void SetTimerEnabled(bool enabled) override { enabled_ = enabled; }
    [[nodiscard]] int TimerInterval() override { return interval_; }
    [[nodiscard]] bool TimerEnabled() override { return enabled_; }

private:
    int mode_;
    // The timer starts disabled, and no event ever fires: a test has to run each poll itself.
    int interval_ = 1000;
    bool enabled_ = false;
};
