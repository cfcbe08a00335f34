/*
 * Rebuilds a combo box from the entries TriggerListEntries picks for a model, with each code kept
 * as item data.
 */
#include "app/trace/widgets/TriggerList.h"

#include "app/core/TraceTables.h"

#include <QComboBox>

void FillTriggerList(QComboBox& combo, const std::vector<TraceTriggerRow>& table, int model)
{
    combo.clear();
    // TriggerListEntries may set this before the loop body runs; left at -1, it clears the
    // selection.
    int selected = -1;
    for (const TriggerListEntry& entry : TriggerListEntries(table, model, selected)) {
        combo.addItem(entry.Name, entry.Code);
    }
    // Comes after the filling, because an index can be selected only once its item exists.
    combo.setCurrentIndex(selected);
}
