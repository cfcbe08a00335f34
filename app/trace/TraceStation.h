// The trace settings of the current station: refreshed from the PC copy of its
// parameters, else from the drive, else from the model's factory settings.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// Reads one parameter of a station: 0 and the value, or the drive link's result.
using TraceParamReader = std::function<std::uint32_t(int station, int paramNo, float& value)>;

// Refreshes TraceStation for the current station while ONLINE, when forced (-1) or
// when the station changed; an excluded station only loses its Valid flag.
// `read` is the drive link's ReadParameter when empty.
void UpdateTraceStation(int force, const TraceParamReader& read = {});

// UpdateTraceStation(0) would read nothing: OFFLINE, no current station, or the
// current station is the one followed last.
[[nodiscard]] bool TraceStationFollowed();

// One step of refreshing the current station as UpdateTraceStation(-1) does: one drive
// read at most, the rows after it left to the next step. True while rows are left; the
// steps together give what UpdateTraceStation(-1) gives at once.
[[nodiscard]] bool UpdateTraceStationStep(const TraceParamReader& read = {});

// The parameters read as periodic reads of their station (see PeriodicReadRule), as a
// timer follows the current station: one attempt each, none while the station waits
// after an attempt that missed. A read that did not fit in the tick's budget ends the
// fill there, and the station is followed again by the next tick.
[[nodiscard]] TraceParamReader PeriodicTraceParamReader();

// Fills TraceParams for the current station and returns TraceStation.Valid; a read
// deferred (kResultDeferred) leaves it and the rows after it as they were.
int LoadTraceParams(const TraceParamReader& read = {});

// The factory-setting text of the parameter in the loaded definitions, else the
// text of its default in TraceParams ("-1" without a row).
[[nodiscard]] QString GetParamDataText(int prNo);
