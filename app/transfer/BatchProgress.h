// The progress of a batch: what the bar draws for a step done of the batch's total.
// Once 100 % has been drawn nothing more is drawn; a total below 1 counts as 1.
#pragma once

#include <optional>

struct ProgressDraw {
    double Fraction = 0.0;
    bool Exact = false;  // 100 % shown as it is
};

class BatchProgress {
public:
    explicit BatchProgress(int total) : total_(total < 1 ? 1 : total) {}

    // The drawing for `done` steps; none once 100 % was drawn.
    [[nodiscard]] std::optional<ProgressDraw> Step(int done);
    [[nodiscard]] int Percent() const { return percent_; }

private:
    int total_;
    int percent_ = 0;
};
