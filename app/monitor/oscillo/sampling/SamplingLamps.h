// The sampling dialog's state lamps: which rows show and what they are called for
// the measurement's trigger timing, each lamp green or dark, and the one lamp that
// blinks.
#pragma once

#include <array>
#include <cstdint>

inline constexpr std::uint32_t kLampGreen = 0x00FF00;
inline constexpr std::uint32_t kLampDark = 0x404040;

// How the measurement runs: the ring before the trigger (Before, During), waiting
// for it (After), or straight samples (Direct).
enum class SamplingMode { Before = 0, After = 1, During = 2, Direct = 3 };

class SamplingLamps {
public:
    static constexpr int kCount = 5;

    // Rows, names and dialog height for a measurement: without a trigger "Sampling"
    // and "End"; else four rows in the order the timing goes through them. Every
    // lamp dark, none blinking.
    void SetLayout(bool triggered, SamplingMode mode);

    void Set(int lamp, bool green);
    // Names the lamp the blink timer alternates.
    void Blink(int lamp);
    // One blink period: the named lamp changes between green and dark.
    void BlinkTick();

    [[nodiscard]] std::uint32_t Colour(int lamp) const { return green_[lamp] ? kLampGreen : kLampDark; }
    [[nodiscard]] bool Green(int lamp) const { return green_[lamp]; }
    [[nodiscard]] int Blinking() const { return blinking_; }
    // The text number of the lamp's label; 0 for a hidden row.
    [[nodiscard]] int LabelText(int lamp) const { return labels_[lamp]; }
    [[nodiscard]] int HeightTwips() const { return height_; }

private:
    std::array<bool, kCount> green_{};
    std::array<int, kCount> labels_{};
    int blinking_ = 0;
    bool blinkOn_ = false;
    int height_ = 0;
};
