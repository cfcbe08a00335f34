// Whether a parameter can be read from the drive in the station's present state, by
// its definition's read conditions: the polled operation mode, the fitted plug-in
// options and the PC's present values of other parameters. A failed read of a
// parameter that is not readable is not an error.
#pragma once

#include "app/params/ParamDef.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

struct ReadableState {
    // PrAutoCheck "0": every parameter counts as readable.
    bool ConditionsOff = false;
    int PolledMode = -1;
    std::array<QString, 3> Options;  // the station's option names
    // The PC's present value of a parameter; none when the station has no value for it.
    std::function<std::optional<float>(int paramNo)> Present;
};

// The read conditions of the current station (PrAutoCheck, polled mode, options, values).
[[nodiscard]] ReadableState CurrentReadableState();

// False when a condition excludes the parameter, or when it requires options
// ("OP" with bit 0 set) and none of them is fitted.
[[nodiscard]] bool ParamReadable(const ParamDef& def, const ReadableState& state);
