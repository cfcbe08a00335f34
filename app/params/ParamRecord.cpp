/*
 * Holds the single parameter record, built on first use and reset by assignment in place.
 */
#include "app/params/ParamRecord.h"

ParamState& Params()
{
    static ParamState held;
    return held;
}

void ResetParams()
{
    Params() = ParamState{};
}
