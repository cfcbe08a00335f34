#include "app/system/DriveIdentityRec.h"

void ClearDriveIdentity(DriveIdentityTable& table)
{
    for (DriveIdentityRec& rec : table) {
        const std::uint32_t result = rec.Result;
        rec = DriveIdentityRec();
        rec.Result = result;
    }
}
