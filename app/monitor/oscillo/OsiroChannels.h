// What the oscilloscope's windows ask of a channel through the monitor-item table:
// whether it can be drawn as an analog trace, its item's unit and monitor number,
// whether a measurement can use it; and the name of the first no-display item.
#pragma once

#include "app/monitor/oscillo/OsiroState.h"

#include <QString>

#include <array>
#include <optional>

// The series code of the channel's station model; 0 without a station.
[[nodiscard]] int ChannelModelCode(const OsiroChannel& channel);

// True when the channel's item is a monitor item with a display mode (not a terminal,
// not the no-display entry) and the channel has a station.
[[nodiscard]] bool GetChannelStatus(const OsiroChannel& channel);
[[nodiscard]] std::array<bool, kOsiroChannelCount> DrawableChannels(const OsiroState& state);

// The unit of the channel's item; a channel without station looks in the common rows.
// Empty when no item has the channel's name.
[[nodiscard]] QString GetKoumokuTanni(const OsiroChannel& channel);

// The monitor number a drawn analog channel reads (its item's code minus 1536), by the
// rows of series 37 and 247, the common rows for any other series; nothing when no
// item has the channel's name (the channel keeps the number it has).
[[nodiscard]] std::optional<std::int16_t> ChannelMonitorNo(const OsiroChannel& channel);

// True when a measurement can sample the channel: a station and a drawable item, or a
// terminal bit.
[[nodiscard]] bool ChannelUsable(const OsiroChannel& channel);

// The name of the first item without a display mode, empty when there is none.
[[nodiscard]] QString FirstOsiroItemName();

// The trigger station of a new window: the first configured station, 0 when none is.
[[nodiscard]] std::int16_t FirstOsiroStation();
