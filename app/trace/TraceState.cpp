/*
 * Holds the run's trace settings in one function-local static, so each caller of TraceState() and
 * TraceParams() works on the same record. A reset assigns a fresh record into it, which keeps
 * references already handed out valid.
 */
#include "app/trace/TraceState.h"

namespace {

constexpr int kSpeedSeries = 37;

}  // namespace

TraceStateRecord& TraceState()
{
    static TraceStateRecord state;
    return state;
}

void ResetTraceState()
{
    TraceState() = TraceStateRecord();
}

TraceParamTable& TraceParams()
{
    return TraceState().TraceStation.Params;
}

void InitTrace()
{
    TraceStateRecord& s = TraceState();
    s.LastTraceStation = -1;
    InitTraceParamTable(s.TraceStation.Params);
    InitTraceParamTable(s.TraceDataInfo.Params);
    InitTraceParamTable(s.TraceWorkParams);
    SetTraceReferenceDefaults(s.TraceStation);
}

void SetTraceReferenceDefaults(TraceInfo& info)
{
    // Reads ModelCode and RatedCurrent, so both must be set first; a fresh record has code 0 and
    // gets 60.
    info.Ref[0] = info.ModelCode == kSpeedSeries ? 1500.0f : 60.0f;
    info.Ref[1] = info.RatedCurrent;
    info.Ref[2] = 150.0f;
}
