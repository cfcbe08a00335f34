/*
 * Runs one tick of the status poll: it turns away a station that cannot be asked, refreshes the
 * station's settings, then reads the status. The refresh must come first, because the instruction
 * code is looked up with the model code it stores.
 */
#include "app/trace/TraceStatusPoll.h"

#include "app/core/MonitorLookups.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/LinkSession.h"
#include "app/link/PeriodicReads.h"
#include "app/link/PollingService.h"
#include "app/link/ResultCodes.h"
#include "app/trace/TraceState.h"
#include "app/trace/TraceStation.h"

namespace {
constexpr int kStatusItem = 38;
constexpr int kAllUses = 255;
constexpr double kNoStatus = -1.0;
}  // namespace

std::optional<double> PollTraceStatus(const TraceStatusReader& read)
{
    const int station = SystemData().CurrentStation;
    if (station < 0 || GetStationExcluded(station) != 0 || LinkSession().OnlineFlag == 0 ||
        SystemData().ConfiguredCount <= 0) {
        return kNoStatus;
    }
    UpdateTraceStation(0, PeriodicTraceParamReader());
    TraceInfo& info = TraceState().TraceStation;
    const int code = GetMonitorItemCode(kStatusItem, kAllUses, info.ModelCode);
    float value = 0.0f;
    const std::uint32_t result = PeriodicReads().Read(station, [&] { return read(station, code, value); });
    // A deferral is kept apart from a failure: it does not clear Valid, while any other result
    // than OK does.
    if (result == kResultDeferred) {
        return std::nullopt;
    }
    if (result != kResultOk) {
        info.Valid = 0;
        return kNoStatus;
    }
    return value;
}
