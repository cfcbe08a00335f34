// Station models taken from a folder of model definition files.
#pragma once

#include <string>
#include <vector>

#include "tools/drivesim/StationModel.h"

namespace drivesim {

// The models of every *.INE and *.INV file in `folder`; `note` tells what could
// not be used (empty when everything was read).
[[nodiscard]] std::vector<StationModel> LoadModelFolder(const std::string& folder, std::string& note);

}  // namespace drivesim
