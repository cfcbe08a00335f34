// The unit labels of the oscilloscope's drawn analog channels: read from the drive
// once per measurement and per loaded file, and once more for a channel whose station
// or item changed since; every redraw in between shows what is held, so scrolling
// makes no drive read.
#pragma once

#include "app/monitor/oscillo/OsiroState.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

class ChannelUnits {
public:
    // One drive read of a unit: the unit text, nothing when the read failed.
    using Read = std::function<std::optional<QString>(int station, int code)>;

    // Every held unit goes: the next Unit of each channel reads again.
    void Forget() { held_ = {}; }

    // The channel's unit: the one held for this station and monitor code, else read
    // now and held (empty when the read failed, without reading again).
    [[nodiscard]] QString Unit(int channel, int station, int code, const Read& read);

private:
    struct Held {
        bool Valid = false;
        int Station = -1;
        int Code = 0;
        QString Unit;
    };
    std::array<Held, kOsiroChannelCount> held_{};
};
