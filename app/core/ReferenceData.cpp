/*
 * Creates the reference record at first use; a reset refills that same object.
 */
#include "app/core/ReferenceData.h"

ReferenceState& References()
{
    static ReferenceState held;
    return held;
}

void ResetReferences()
{
    References() = ReferenceState{};
}
