// The capacity-dependent factory settings of the program's stations: the texts the
// capacity table gives for a drive's series, capacity, rated current, voltage class
// and regional type, as the parameter definitions show them.
#pragma once

#include "modelfile/CapacityFactory.h"

#include <QString>

#include <array>

struct CapacityDefaults {
    std::array<QString, static_cast<int>(CapacityField::Count)> Text;

    [[nodiscard]] const QString& operator[](CapacityField f) const { return Text[static_cast<int>(f)]; }
    [[nodiscard]] QString& operator[](CapacityField f) { return Text[static_cast<int>(f)]; }
};

// The capacity-dependent factory settings of a drive with these facts.
[[nodiscard]] CapacityDefaults ComputeCapacityDefaults(const CapacityFacts& facts);

// The capacity-dependent factory settings of a station of the station table; its
// model name is trimmed in the table as a side effect.
void FactoryDefaultsByCapacity(int station, CapacityDefaults& out);
