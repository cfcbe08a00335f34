// How the model dialog ends (OK, Cancel, its close box) in the exchange values, and
// writing a confirmed choice into the station's grid row and edit-buffer row.
#pragma once

#include "app/system/SystemConfig.h"
#include "app/system/SystemGrids.h"

#include <array>

// OK. With a model (index from 0) its capacity position and the slots' tags (99 for
// "None" or an unusable slot); -1 for "None". False, with nothing changed, when a
// model is chosen without a capacity position (its capacity list is empty).
[[nodiscard]] bool ChooseOk(ModelChoice& chosen, int model, int capacity, const std::array<int, 3>& slotTags);
// Cancel or Esc: every value -1.
void ChooseCancel(ModelChoice& chosen);
// Closed any other way: no model, the rest as it was.
void ChooseClose(ModelChoice& chosen);

// Writes SystemConfig().Chosen (a model chosen with OK) into row `row` of grid `g`
// and its station's buffer row. The parameter count is that of the definition file
// that fits the chosen capacity.
void ApplyChosenModel(const SystemGrids& grids, int g, int row);
