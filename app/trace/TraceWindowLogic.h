// The trace window's decisions without widgets: the look and class of a polled trace
// status, which buttons each class leaves usable, the Ctrl keys that reach the File
// menu, and the display built from decoded values (ratios, units, trigger time and
// channel names).
#pragma once

#include "app/trace/TraceDecode.h"

#include <QString>
#include <Qt>

#include <array>
#include <cstdint>
#include <optional>

// A polled status value: -1 when nothing was read.
struct TraceStatusLook {
    bool Known = false;             // a row of the status table was found
    std::uint32_t Background = 0;   // blue x 65536 + green x 256 + red (Known only)
    bool WhiteText = false;         // the row's colour is above &HFFFFF
    QString Caption;                // the row's text, else "UNKNOWN" in the language
    int Class = -1;                 // 0 idle, 1 tracing, anything else none
};
[[nodiscard]] TraceStatusLook TraceStatusLookFor(double statusValue, int modelCode, bool japanese);

struct TraceButtonState {
    bool Trace = false;
    bool Read = false;
    bool SetUp = false;
    bool Scale = false;
    bool Running = false;         // the running flag after the tick
    bool StartCaption = false;    // the START caption goes back (idle class)
};
// The buttons after a status tick of `statusClass`.
[[nodiscard]] TraceButtonState TraceButtonsFor(int statusClass, bool running, bool dataLoaded);

// The File items the window's Ctrl keys reach.
enum class TraceFileKey { None, Open, Save, SaveAs, Print };
struct FileItemStates {
    bool Open = false;
    bool Save = false;
    bool SaveAs = false;
    bool Print = false;
};
// Ctrl alone with O, S, A or P, while the matching File item is enabled.
[[nodiscard]] TraceFileKey TraceFileKeyFor(int qtKey, Qt::KeyboardModifiers modifiers, const FileItemStates& items);

// What the panel and the channel labels show of a trace.
struct TraceDisplay {
    TraceTable Values;
    TraceTable Ratios;
    std::array<QString, kTraceColumns> Units;  // [1..10]
    std::int32_t Trigger = -1;
    std::array<QString, 10> Names;  // the labels of channels 1 to 10
};
// From the value rows of a trace with its own header; nullopt when its sampling
// mode gives no channel.
[[nodiscard]] std::optional<TraceDisplay> BuildTraceDisplay(const TraceTable& values, const TraceInfo& info,
                                                            int triggerSample);
