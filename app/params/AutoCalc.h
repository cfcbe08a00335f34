// The basic-settings calculation: for the current station, every parameter of its
// model that has a rule for its series gets a value from the station's committed
// basic-settings answers; the values become the station's updated values and are
// listed for review. Nothing is sent to a drive.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class AutoCalcList;

// Computes, stores and lists the values for CurrentStation; nothing but the reset
// of AutoCalcParams when the station is not configured.
void ApplyParamRules(AutoCalcList& list);

// Fills the context and AutoCalcParams; CalcStationIndex must be set.
void ComputeAutoCalcParams();

// Recreates the 21 records: ParamNo 0, Value -1 (the last one 0).
void InitAutoCalcParams();

// The updated value as the list shows it: "###0.0", "###0.00", "###0.000" for the
// increments 0.1, 0.01, 0.001, "###0" for any other, rounded half away from zero.
[[nodiscard]] QString FormatAutoCalcValue(float increment, double value);
