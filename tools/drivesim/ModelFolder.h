// Station models taken from a folder of model definition files, and the capacity
// a station is given with the factory settings that capacity decides.
#pragma once

#include <string>
#include <vector>

#include "tools/drivesim/StationModel.h"

namespace drivesim {

// The models of every *.INE and *.INV file in `folder`; `note` tells what could
// not be used (empty when everything was read).
[[nodiscard]] std::vector<StationModel> LoadModelFolder(const std::string& folder, std::string& note);

// The model in the capacity of `kw` (one of its ratings), holding that capacity's
// factory settings; false when it has none such.
[[nodiscard]] bool SelectCapacity(StationModel& model, double kw);

// The factory values that a drive of the model's capacity holds by its series,
// capacity, rated current, voltage class and regional type; Pr.893 (the motor
// capacity of the energy-saving monitor) takes the capacity where the series has no
// rule of its own. A value outside the parameter's range leaves the file's factory value.
void ApplyCapacityFactory(StationModel& model);

}  // namespace drivesim
