// The state of the progress-bar control without painting: its range and value, its
// colours, the percentage it shows with its text and bar width, and its stored
// design-time properties.
#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <string>

inline constexpr std::uint32_t kBarForeDefault = 0x800000;  // navy, &HBBGGRR
inline constexpr std::uint32_t kBarBackDefault = 0xFFFFFF;

// The design-time property store: a key missing reads as its default.
using ControlProperties = std::map<std::string, double>;

struct ProgressBarModel {
    double Min = 0.0;
    double Max = 100.0;
    double Value = 0.0;
    std::uint32_t ForeColor = kBarForeDefault;
    std::uint32_t BackColor = kBarBackDefault;

    // Value / (Max - Min) x 100, 0 when Max equals Min (Value counts from 0).
    [[nodiscard]] double Percent() const;
    // Sets Value to (Max - Min) x percent / 100.
    void SetPercent(double percent);
    // "0%" below 0, "100%" above 100, else the whole percentage and "%".
    [[nodiscard]] QString Text() const;
    // The width of the bar in a picture `width` wide: 0 at 0 % or less, capped at the width.
    [[nodiscard]] int BarWidth(int width) const;

    // Stores the properties that differ from their defaults ("ForeColor", "BackColor",
    // "Min", "Max", "Value").
    void Write(ControlProperties& store) const;
    void Read(const ControlProperties& store);
};
