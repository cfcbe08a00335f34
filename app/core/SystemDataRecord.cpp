/*
 * Holds the program's one system data record and resets it without losing its change listeners.
 */
#include "app/core/SystemDataRecord.h"

SystemDataState& SystemData()
{
    static SystemDataState held;
    return held;
}

void ResetSystemData()
{
    SystemDataState& s = SystemData();
    // Taken out first, because the assignment below would destroy the object the listeners are
    // connected to.
    std::unique_ptr<SystemDataChanges> changes = std::move(s.Changes);
    s = SystemDataState{};
    s.Changes = std::move(changes);
}
