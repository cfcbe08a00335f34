/*
 * Keeps one slot per channel; station and code must both match, or the slot is read anew.
 */
#include "app/monitor/oscillo/ChannelUnits.h"

QString ChannelUnits::Unit(int channel, int station, int code, const Read& read)
{
    Held& held = held_[static_cast<std::size_t>(channel)];
    if (!held.Valid || held.Station != station || held.Code != code) {
        held = Held{true, station, code, read(station, code).value_or(QString())};
    }
    return held.Unit;
}
