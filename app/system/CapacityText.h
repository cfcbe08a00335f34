// How a capacity of a model is shown in the model dialog and the system grids: as
// the rated-current code, with the "S" of the large capacities, or as a number, by
// the regional suffix of the model name.
#pragma once

#include "app/core/ModelFiles.h"

#include <QString>

// The plain text of a capacity in its shortest decimal form (0.4, 3.7, 55).
[[nodiscard]] QString CapacityNumberText(float capacity);

// The display text of entry `j` of the model's capacity list ("" outside the list).
[[nodiscard]] QString CapacityDisplayText(const ModelInfo& model, int j);
