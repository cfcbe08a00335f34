/*
 * Holds the settings in one static object without locking; SetCommSettings preserves the current
 * retry count and wait flag, ReplaceCommSettings overwrites everything.
 */
#include "app/link/CommSettings.h"

namespace {
CommSettings held;
}

const CommSettings& GetCommSettings()
{
    return held;
}

void SetCommSettings(const CommSettings& settings)
{
    const std::int16_t retry = held.RetryCount;
    const std::int16_t wait = held.WaitTimeFlag;
    held = settings;
    held.RetryCount = retry;
    held.WaitTimeFlag = wait;
}

void ReplaceCommSettings(const CommSettings& settings)
{
    held = settings;
}
