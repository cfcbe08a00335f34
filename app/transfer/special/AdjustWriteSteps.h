// A calibration write one drive request a step: the parameter's present texts (for the
// values' decimals and units), then the write. The drive then takes kAdjustSettleMs to
// settle before it is read again, a wait the caller makes with a timer.
#pragma once

#include "app/link/CalibrationProcedures.h"

#include <cstdint>

class AdjustLink;

class AdjustWriteSteps {
public:
    AdjustWriteSteps(AdjustLink& link, int paramNo, float analog, float offsetGain, int dataCode);

    // One request; false once the write was made or a request failed (see Result).
    [[nodiscard]] bool Next();
    // The read's failure, or the write's result once it was made.
    [[nodiscard]] std::uint32_t Result() const { return result_; }
    // The write went through: the drive settles now.
    [[nodiscard]] bool Written() const { return wrote_ && result_ == 0; }
    [[nodiscard]] const AdjustWritten& Texts() const { return written_; }

private:
    AdjustLink* link_;
    int paramNo_;
    float analog_;
    float offsetGain_;
    int dataCode_;
    bool read_ = false;
    bool wrote_ = false;
    std::uint32_t result_ = 0;
    AdjustTexts present_;
    AdjustWritten written_;
};
