// The trace window's status poll without widgets: the station it asks (the current
// one, ONLINE, configured and not left out of the polling), that station's trace
// settings followed, and its trace status read. Every read of a tick is a periodic
// read of the station (see PeriodicReadRule): one attempt, none while the station
// waits after an attempt that missed; a read that got no answer is no status.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// Reads monitor instruction `code` of a station: 0 and the value, or the link's result.
using TraceStatusReader = std::function<std::uint32_t(int station, int code, float& value)>;

// One tick's trace status of the current station: the value read, or -1 when none was
// read (the station is not asked, or did not answer: its settings are then marked
// invalid); nothing when the read did not fit in the tick's budget (the status shown
// stays, and the next tick reads it first).
[[nodiscard]] std::optional<double> PollTraceStatus(const TraceStatusReader& read);
