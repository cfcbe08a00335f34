/*
 * Splits a calibration write over two calls of Next: the first reads the present texts, the second
 * writes with them. The caller must stop at the first false, as a call after a failed read would
 * go on to write.
 */
#include "app/transfer/special/AdjustWriteSteps.h"

#include "app/transfer/special/AdjustLink.h"

AdjustWriteSteps::AdjustWriteSteps(AdjustLink& link, int paramNo, float analog, float offsetGain, int dataCode)
    : link_(&link), paramNo_(paramNo), analog_(analog), offsetGain_(offsetGain), dataCode_(dataCode)
{
}

bool AdjustWriteSteps::Next()
{
    if (!read_) {
        read_ = true;
        result_ = link_->ReadAdjust(paramNo_, present_);
        return result_ == 0;
    }
    if (wrote_) {
        return false;
    }
    wrote_ = true;
    result_ = link_->WriteAdjustValue(paramNo_, analog_, offsetGain_, dataCode_, present_, written_);
    return false;
}
