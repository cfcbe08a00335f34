/*
 * Builds the one record on first use; a reset also destroys an installed reader.
 */
#include "app/system/SystemConfig.h"

SystemConfigRecord& SystemConfig()
{
    static SystemConfigRecord record;
    return record;
}

void ResetSystemConfig()
{
    SystemConfig() = SystemConfigRecord();
}
