// The acceleration/deceleration time increment chosen by Pr.21: which increment of
// their definitions the nine time parameters show, kept in step with the drive.
#pragma once

#include <optional>

class GridModel;
class ListWindow;

// Takes Pr.21 from `value` or else the station's present value, sets Pr21Value and
// rewrites the increment column of the time rows of the window's grids. True when a
// text changed, and always for series 85 and 170 (where Pr21Value is always 0).
bool CheckAccDecIncrement(ListWindow& window, std::optional<float> value = std::nullopt);

// Rewrites column 3 of the time rows with increment `index`; true when one changed.
bool RefreshTimeUnitTexts(GridModel& grid, int index);
