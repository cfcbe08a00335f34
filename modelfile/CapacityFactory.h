// The factory settings that depend on a drive's series, capacity, rated current,
// voltage class and regional type rather than on its model definition file: Pr.0,
// 7, 8, 9, 12, 44 and 56 for every series, Pr.80 and 453 for one series and Pr.557
// and 893 for another, each as a number text ("" when the series has none). The
// program shows them as factory settings; the drive simulator starts with them.
#pragma once

#include <array>
#include <string>

enum class CapacityField { Pr0, Pr7, Pr8, Pr9, Pr12, Pr44, Pr56, Pr80, Pr453, Pr557, Pr893, Count };

using CapacityTexts = std::array<std::string, static_cast<int>(CapacityField::Count)>;

// What the factory settings of one drive depend on.
struct CapacityFacts {
    int Series = 0;             // series code of the model name
    float Capacity = -1.0f;     // kW
    float RatedCurrent = 0.0f;  // A, of that capacity; 0 when the capacity is not listed
    std::string TypeCode;       // regional type of the model
    int VoltageClass = 0;       // the model's VCapacity x 100 (400 for the 400 V class)
    std::string ModelName;      // trimmed
};

// The capacity-dependent factory settings of a drive with these facts, by field.
[[nodiscard]] CapacityTexts CapacityFactoryTexts(const CapacityFacts& facts);

// The parameter number of each field, in field order.
[[nodiscard]] int CapacityFieldParam(CapacityField field);
