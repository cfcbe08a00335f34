/*
 * Brings the current station's trace settings up to date in the shared trace state.
 * UpdateTraceStation decides whether a refresh is due, stores the station's identity and calls
 * LoadTraceParams, which fills each row from the PC copy, then the drive, then the factory text.
 * The identity comes first because the fill asks the drive only while Valid is -1. A deferred read
 * ends the fill and leaves LastTraceStation unchanged, so a later call carries on; the step
 * variant uses the same result to spend one read per call.
 */
#include "app/trace/TraceStation.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/ModelFiles.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/LinkSession.h"
#include "app/link/ParameterProcedures.h"
#include "app/link/PeriodicReads.h"
#include "app/link/PollingService.h"
#include "app/link/ResultCodes.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/StationParamAccess.h"
#include "app/trace/TraceState.h"
#include "modelfile/CommaItems.h"
#include "modelfile/NumberText.h"

namespace {

TraceParamReader ReaderOr(const TraceParamReader& read)
{
    if (read) {
        return read;
    }
    return [](int station, int paramNo, float& value) { return ReadParameter(station, paramNo, value); };
}

}  // namespace

TraceParamReader PeriodicTraceParamReader()
{
    return [](int station, int paramNo, float& value) {
        return PeriodicReads().Read(station, [&] { return ReadParameter(station, paramNo, value); });
    };
}

bool TraceStationFollowed()
{
    const int station = SystemData().CurrentStation;
    return LinkSession().OnlineFlag != -1 || station < 0 || station == TraceState().LastTraceStation;
}

void UpdateTraceStation(int force, const TraceParamReader& read)
{
    const int station = SystemData().CurrentStation;
    // Force -1 skips TraceStationFollowed, so the offline and negative-station tests are repeated
    // here to hold for forced calls too.
    if (LinkSession().OnlineFlag != -1 || station < 0 || (force != -1 && TraceStationFollowed())) {
        return;
    }
    TraceStateRecord& s = TraceState();
    TraceInfo& info = s.TraceStation;
    // LastTraceStation is not set on this path, so an excluded station is not marked as followed.
    if (GetStationExcluded(station) != 0) {
        info.Valid = 0;
        return;
    }
    info.Valid = -1;
    const QString model = station < kStationCount
                              ? SystemData().StationTable.Station[static_cast<std::size_t>(station)].ModelName.Trimmed()
                              : QString();
    info.ModelCode = static_cast<std::int16_t>(GetSeriesCode(model));
    info.Capacity = GetStationCapacity(station);
    info.Voltage = static_cast<std::int16_t>(GetStationVCapacity(station));
    info.RatedCurrent = GetStationICapacity(station);
    // Without a model code no rows are filled and the station is not marked as followed, so the
    // next unforced call tries again.
    if (info.ModelCode == 0) {
        return;
    }
    // A read that did not fit in the tick's budget: the next tick follows the station
    // on from it.
    bool deferred = false;
    // Records a deferral, which LoadTraceParams does not show in its return value. It is passed on
    // only when a reader was given, because calling an empty std::function throws.
    const TraceParamReader noting = [&](int at, int paramNo, float& value) {
        const std::uint32_t result = read(at, paramNo, value);
        deferred = deferred || result == kResultDeferred;
        return result;
    };
    (void)LoadTraceParams(read ? noting : read);
    if (!deferred) {
        s.LastTraceStation = station;
    }
}

bool UpdateTraceStationStep(const TraceParamReader& read)
{
    const TraceParamReader reader = ReaderOr(read);
    bool sent = false;
    bool left = false;
    // The first request reaches the reader and a second is answered as deferred, which stops the
    // fill at that row. With three values missing and each read succeeding, the steps return true,
    // true and false.
    UpdateTraceStation(-1, [&](int station, int paramNo, float& value) {
        if (sent) {
            left = true;
            return kResultDeferred;
        }
        sent = true;
        return reader(station, paramNo, value);
    });
    return left;
}

int LoadTraceParams(const TraceParamReader& read)
{
    const TraceParamReader reader = ReaderOr(read);
    const int station = SystemData().CurrentStation;
    const int idx = StationIndex();
    // A configured station whose parameter copy was never built has no PC values to offer.
    const bool hasCopy = idx >= 0 && static_cast<std::size_t>(idx) < SystemData().StationParams.size();
    TraceInfo& info = TraceState().TraceStation;
    for (TraceParam& row : info.Params) {
        row.ModelIndex = -1;
        if (hasCopy) {
            const std::vector<ParamValue>& values = SystemData().StationParams[static_cast<std::size_t>(idx)].Values;
            for (std::size_t k = 0; k < values.size(); ++k) {
                if (values[k].ParamNo == row.PrNo) {
                    row.ModelIndex = static_cast<std::int16_t>(k);
                    // The copy replaces the row even when it holds -1, and that -1 is what sends
                    // the row on to the drive.
                    row.Value = values[k].Present;
                    break;
                }
            }
        }
        // -1 stands for a missing value. One failed read clears Valid, so the remaining missing
        // rows go straight to their factory values without asking the drive again.
        if (info.Valid == -1 && row.Value == -1.0f) {
            float value = 0.0f;
            const std::uint32_t result = reader(station, row.PrNo, value);
            // Leaves before the factory fallback, so the row keeps -1 and still asks the drive on
            // the next pass.
            if (result == kResultDeferred) {
                break;
            }
            if (result == 0) {
                row.Value = value;
                (void)SetStationParam(station, row.PrNo, value);
            } else {
                info.Valid = 0;
                row.Value = -1.0f;
            }
        }
        // Catches rows that were not read, rows whose read failed and a drive value that is itself
        // -1.
        if (row.Value == -1.0f) {
            row.Value = static_cast<float>(LeadingNumber(GetParamDataText(row.PrNo).toStdString()));
        }
    }
    return info.Valid;
}

QString GetParamDataText(int prNo)
{
    for (const ParamDef& def : LoadedParamDefs()) {
        if (def.ParamNo == prNo) {
            return def.FactoryText;
        }
    }
    return QString::fromStdString(SingleToText(GetTraceParamDefault(prNo, TraceParams())));
}
