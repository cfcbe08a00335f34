// The trace settings of the program run: the identity and settings of the current
// station, of the trace on display and the working copy the settings dialogs edit.
// One record, reached through TraceState(); tests start from ResetTraceState().
#pragma once

#include "app/trace/TraceParamTable.h"

#include <array>
#include <cstdint>

// The identity of a station or of a recorded trace with its settings.
struct TraceInfo {
    std::int16_t Valid = 0;  // -1 when taken from a station reachable on the line
    std::int16_t ModelCode = 0;
    float Capacity = 0.0f;
    std::int16_t Voltage = 0;  // voltage code x 100
    float RatedCurrent = 0.0f;
    TraceParamTable Params;
    // Display references: speed (series 37) or frequency, current, torque.
    std::array<float, 3> Ref{};
};

struct TraceStateRecord {
    TraceInfo TraceStation;   // the current station; its Params are TraceParams
    TraceInfo TraceDataInfo;  // the trace shown in the trace window
    TraceParamTable TraceWorkParams;
    int LastTraceStation = -1;
    int TraceSettingsOpen = 0;  // -1 while the settings dialog or sheet is open
    int TraceDataRead = 0;      // 1 while the trace memory is being read
};

[[nodiscard]] TraceStateRecord& TraceState();
// The tables not created, nothing traced.
void ResetTraceState();

// The live table of the current station.
[[nodiscard]] TraceParamTable& TraceParams();

// Forgets the last traced station and recreates the three tables.
void InitTrace();
// Ref(0) 1500 for series 37 else 60, Ref(1) the rated current, Ref(2) 150.
void SetTraceReferenceDefaults(TraceInfo& info);
