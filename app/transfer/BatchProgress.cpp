/*
 * Turns a step count into a rounded percentage and falls silent once that is 100.
 */
#include "app/transfer/BatchProgress.h"

#include <cmath>

std::optional<ProgressDraw> BatchProgress::Step(int done)
{
    if (percent_ == 100) {
        return std::nullopt;
    }
    const float fraction = static_cast<float>(done) / static_cast<float>(total_);
    // Rounding can reach 100 early: 299 of 300 gives 99.67, so 100, and step 300 draws nothing.
    percent_ = static_cast<int>(std::nearbyint(fraction * 100.0f));
    return ProgressDraw{fraction, percent_ >= 100};
}
