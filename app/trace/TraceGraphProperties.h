// The stored properties of a trace screen and of a trace panel: saved under their keys with the values that
// differ from the defaults, loaded back with keys matched without regard to case.
#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <utility>
#include <vector>

struct TraceGraphProperties {
    bool Enabled = true;
    std::int16_t No = 0;
    float LeftMargin = 600.0f;
    float AxisDiv = 1000.0f;
    std::int32_t TimeStart = 0;
    std::int32_t TimeDiv = 10;
    std::int32_t CursorA = 0;
    std::int32_t CursorB = 0;
    std::int32_t ColorA = 255;  // blue x 65536 + green x 256 + red
    std::int32_t ColorB = 16711680;
    std::int16_t TraceMode = 0;
    std::int16_t MachineCode = 0;
    std::int32_t Trigger = -1;

    bool operator==(const TraceGraphProperties&) const = default;
};

// The panel's: its screen count and what it passes on to its screens.
struct TracePanelProperties {
    bool Enabled = true;
    std::int16_t Split = 1;
    std::int16_t TraceMode = 0;
    std::int16_t MachineCode = 0;
    std::int32_t Trigger = -1;

    bool operator==(const TracePanelProperties&) const = default;
};

using PropertyBag = std::vector<std::pair<QString, QVariant>>;

[[nodiscard]] PropertyBag SaveTraceGraphProperties(const TraceGraphProperties& properties);
// A missing key, or a value that is not a number, reads as its default.
[[nodiscard]] TraceGraphProperties LoadTraceGraphProperties(const PropertyBag& bag);

[[nodiscard]] PropertyBag SaveTracePanelProperties(const TracePanelProperties& properties);
[[nodiscard]] TracePanelProperties LoadTracePanelProperties(const PropertyBag& bag);
