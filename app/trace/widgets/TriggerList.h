// A trigger-signal combo box of the trace settings filled from a trigger table.
#pragma once

#include "app/core/ReferenceRows.h"

#include <vector>

class QComboBox;

// Empties the combo and lists each code of the table once for the series (item data =
// the code); the entry of code 9999 is selected when it is listed, else none.
void FillTriggerList(QComboBox& combo, const std::vector<TraceTriggerRow>& table, int model);
