/*
 * Resets every record of a system read to its defaults while carrying Result across, and tells
 * whether some Result still holds kIdentityNotAsked.
 */
#include "app/system/DriveIdentityRec.h"

#include <algorithm>

void ClearDriveIdentity(DriveIdentityTable& table)
{
    for (DriveIdentityRec& rec : table) {
        const std::uint32_t result = rec.Result;
        rec = DriveIdentityRec();
        rec.Result = result;
    }
}

bool SomeStationNotAsked(const DriveIdentityTable& table)
{
    return std::any_of(table.begin(), table.end(),
                       [](const DriveIdentityRec& rec) { return rec.Result == kIdentityNotAsked; });
}
