// What the cyclic status polling needs of the windows above the drive link: the
// ONLINE state, the drive read, the message and alarm boxes, the main window's
// mode label and its polling timer. The main window installs the real one.
#pragma once

#include <QString>

#include <cstdint>

enum class ModeColour { Normal, Alarm };

// How the alarm pop-up ended: Yes (or OK: to the alarm window), No (Escape and its
// close box too), or without an answer: it could not open, or went with the window
// beneath it.
enum class AlarmAnswer { Unanswered, No, GoToAlarmWindow };

// One poll's reading of a station.
struct ModeReading {
    std::int16_t mode = 0;
    std::int16_t runState = 0;    // 1 and 2 the directions of rotation, 3 alarm
    std::int16_t statusCode = 0;  // index of the status suffix
};

class PollingHost {
public:
    virtual ~PollingHost() = default;

    [[nodiscard]] virtual bool IsOnline() = 0;
    // The operation mode, run state and status code of a station, time-outs retried.
    [[nodiscard]] virtual std::uint32_t ReadOperationMode(int station, ModeReading& reading) = 0;
    // Shows a system message; -1 when it could not open because another box is open.
    virtual int ShowSystemMessage(int code, const QString& text) = 0;
    // Shows the communication-error box of a failed drive operation; -1 when it could
    // not open because another box is open.
    virtual int ShowCommError(int station, std::uint32_t result) = 0;
    // The modal alarm box of a station; writes the alarm code in parentheses into
    // `statusText` and returns how the user answered it.
    virtual AlarmAnswer DispAlarmForm(int station, QString& statusText) = 0;
    // Closes a modeless dialog in front, then (re)opens the alarm window and focuses it.
    virtual void OpenAlarmWindow() = 0;
    virtual void SetModeCaption(const QString& caption) = 0;
    virtual void SetModeColour(ModeColour colour) = 0;
    // The mode shown waits for a fresh poll (see ReadingAge); hosts without a label ignore it.
    virtual void SetModeWaiting(bool /*waiting*/) {}
    virtual void SetTimerInterval(int milliseconds) = 0;
    virtual void SetTimerEnabled(bool enabled) = 0;
    [[nodiscard]] virtual int TimerInterval() = 0;
    [[nodiscard]] virtual bool TimerEnabled() = 0;
};
