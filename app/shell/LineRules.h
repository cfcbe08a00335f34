// Small rules of the title strip: what the mode label shows after an operation-mode
// change, and the polling timer's interval for the polling setting.
#pragma once

#include <QString>

#include <cstdint>

struct ModeLabel {
    QString Caption;
    QString Tag;             // the failing result as signed decimal digits, else empty
    bool ShowError = false;  // the communication-error box follows
};

// Mode 0 EXT, 1 PU, 2 LNK set with `result` (0 success).
[[nodiscard]] ModeLabel ModeChangeLabel(int mode, std::uint32_t result);

// The label's tag as the result code to show again; false when it holds none.
[[nodiscard]] bool TagHoldsResult(const QString& tag, std::uint32_t& result);

// The polling timer's interval in ms for a polling time in seconds; 0 (the timer
// stays stopped) for a time that is not above 0.
[[nodiscard]] int PollTimerInterval(float seconds);
