// The scale dialog's decisions: edit copies of the four full scales and the span, what
// the value box shows, how a typed value and the spin arrows are taken, and OK's
// checks. Only the channels whose options are enabled (analog channels that can be
// drawn) are checked and written; the others keep what they have.
#pragma once

#include "app/monitor/oscillo/OsiroState.h"

#include <QString>

#include <array>
#include <optional>

inline constexpr int kScaleTargetSpan = kOsiroChannelCount;

class ScaleEdit {
public:
    // `enabled`: per channel, whether its option can be chosen. The first enabled
    // channel is chosen to start with, the span when there is none.
    ScaleEdit(const OsiroState& state, std::array<bool, kOsiroChannelCount> enabled);

    [[nodiscard]] int Target() const { return target_; }
    [[nodiscard]] bool IsEnabled(int channel) const { return enabled_[static_cast<std::size_t>(channel)]; }
    // Chooses a channel (0 to 3) or the span (4); the value box then shows its value.
    void Choose(int target) { target_ = target; }

    // The value box's text for the chosen value.
    [[nodiscard]] QString ValueText() const;

    // Takes the value box's text into the chosen value; a text that is not a number is
    // ignored. A span of 8192 or more becomes 8191, others round half to even.
    void Take(const QString& text);

    // The spin arrows on the value box's text: the new text, or nothing when the down
    // arrow would reach 0 or below. The value is the text's leading number.
    [[nodiscard]] std::optional<QString> SpinDown(const QString& text);
    [[nodiscard]] QString SpinUp(const QString& text);

    // OK: takes the box's text, then checks every enabled channel's full scale (above
    // 0, at most 32767) and the span (1 to 8191). The first value out of range becomes
    // the chosen one and is returned; otherwise writes into the state and the span.
    [[nodiscard]] std::optional<int> Accept(const QString& text, OsiroState& state);

private:
    // Stores `value` into the chosen value and gives what the box shows for it.
    QString Store(double value);

    std::array<float, kOsiroChannelCount> fullScales_{};
    int timeSpan_ = 0;
    std::array<bool, kOsiroChannelCount> enabled_{};
    int target_ = kScaleTargetSpan;
};
