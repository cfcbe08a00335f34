// What the trace window asks of the drive of the current station: the trace status
// (a monitor item), the start and stop through Pr.538, and the read-back of the trace
// memory in its modal read window. The link's by default; tests replace each call.
#pragma once

#include "app/trace/TraceHooks.h"
#include "app/trace/TraceReadPlan.h"

#include <cstdint>
#include <vector>

class QWidget;

class TraceWindowDrive {
public:
    virtual ~TraceWindowDrive() = default;
    // The monitor value of instruction `code`; 0 or the link's result.
    [[nodiscard]] virtual std::uint32_t ReadStatus(int station, int code, float& value);
    // Pr.538: 1 starts the recording, 0 stops it.
    [[nodiscard]] virtual std::uint32_t WriteTraceStart(int station, float value);
    // The read window's ReadTraceData: -1 with everything written, else 0.
    [[nodiscard]] virtual int ReadTrace(QWidget* parent, const TraceHooks& hooks, std::vector<std::int16_t>& words,
                                        int& trigger, IndexedWords& params, IndexedWords& info);
};
