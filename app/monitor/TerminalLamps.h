// The terminal lamps of a data display row by the station's series: which lamps
// show, where they sit (twips inside their panel), their fixed names and the
// drive location and terminal whose assigned function names them while monitoring.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

class MonitorDrive;

inline constexpr std::uint32_t kLampOn = 0x0000FF;   // red
inline constexpr std::uint32_t kLampOff = 0x404040;  // dark grey
// Neither: the read of the terminals failed, so the lamp's state is not known.
inline constexpr std::uint32_t kLampUnknown = 0xC0C0C0;

struct LampSpec {
    QString Name;
    int Location = 0;  // 0: a fixed name
    int Terminal = 0;
    bool Shown = true;
    int Left = 0;
    int Top = 0;
    int LabelLeft = 0;
    int LabelTop = 0;

    bool operator==(const LampSpec&) const = default;
};

inline constexpr int kInputLamps = 12;
inline constexpr int kOutputLamps = 7;

[[nodiscard]] std::array<LampSpec, kInputLamps> InputLampSpecs(int series);
[[nodiscard]] std::array<LampSpec, kOutputLamps> OutputLampSpecs(int series);

// The names while monitoring runs, one lamp a call: the first lamp from `next` on
// with a location gets its terminal's label from the function assigned on `station`
// ("Unk" when unreadable), one drive request, and `next` goes past it. False when no
// such lamp is left (nothing read).
bool NameNextInputLamp(std::array<LampSpec, kInputLamps>& lamps, int& next, MonitorDrive& drive, int station,
                       int series);
bool NameNextOutputLamp(std::array<LampSpec, kOutputLamps>& lamps, int& next, MonitorDrive& drive, int station,
                        int series);

// Lamp i on (red) when bit i of the word is set, else off.
template <std::size_t N>
void PaintLamps(std::array<std::uint32_t, N>& colors, std::int32_t word)
{
    for (std::size_t i = 0; i < N; ++i) {
        colors[i] = ((word >> i) & 1) != 0 ? kLampOn : kLampOff;
    }
}

// The lamps after a read of the terminals that returned `result`: painted from the
// word unless the display is held; unknown when the read failed, so no state that
// was not read is shown, "all off" among them.
template <std::size_t N>
void ShowLamps(std::array<std::uint32_t, N>& colors, std::uint32_t result, std::int32_t word, bool held)
{
    if (result != 0) {
        colors.fill(kLampUnknown);
    } else if (!held) {
        PaintLamps(colors, word);
    }
}
