// What the trace set-up windows ask of the main window: the trace windows' common
// hooks, and opening the trace parameter sheet (View Parameter) and the settings
// dialog again from the sheet (NG).
#pragma once

#include "app/trace/TraceHooks.h"

#include <functional>

struct TraceSetupHooks {
    TraceHooks Window;
    // Opens the trace parameter sheet (window kind 18), or brings it forward.
    std::function<void()> OpenSheet;
};
