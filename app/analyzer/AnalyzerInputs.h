// What the machine analyzer window takes from its text boxes: the excitation torque
// and the stroke, checked against their ranges, and a marker frequency typed into a
// read-out box. A box's value is the number its text starts with.
#pragma once

#include <QString>

#include <optional>

inline constexpr int kMaxTorque = 100;
inline constexpr int kMaxStroke = 1000;

// The setting a torque or stroke box holds: at most four characters whose value,
// rounded to a whole number (halves to even), lies in 1 to `max`; none otherwise.
[[nodiscard]] std::optional<int> SettingFromText(const QString& text, int max);

// What leaving a marker box does with its text.
enum class MarkerEntry {
    Unchanged,  // the box was not edited: the marker stays as it is
    Rejected,   // outside 0 to 2000 Hz: message 0, the focus stays
    Accepted,   // `hz` becomes the marker frequency
};
// `edited` says whether the text was typed since the box was last filled.
[[nodiscard]] MarkerEntry CheckMarkerEntry(const QString& text, bool edited, double& hz);
