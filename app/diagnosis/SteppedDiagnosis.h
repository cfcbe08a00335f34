// A chart's diagnosis run read from the drive one request at a time: each step runs
// the diagnosis again on the answers the drive gave so far and sends the first request
// it has no answer for, so a pass of ReadPassSteps holds the program one request at
// most at a time. The last step's run, with every answer in hand, gives the readings:
// the same as one run straight through, with the same requests in the same order.
#pragma once

#include "app/diagnosis/FaultCharts.h"

#include <any>
#include <cstdint>
#include <functional>
#include <vector>

class SteppedDiagnosis {
public:
    using Run = std::function<ChartReadings(DiagnosisLink&)>;

    SteppedDiagnosis(DiagnosisLink& link, Run run);

    // One step (one request at most); false once the run needs no more answers.
    [[nodiscard]] bool Next();
    // The readings of the last step's run: whole once Next returned false.
    [[nodiscard]] const ChartReadings& Readings() const { return readings_; }

    // What a request was answered: its result and its outputs as the link left them.
    struct Answer {
        std::uint32_t Result = 0;
        std::any Outputs;
    };

private:
    DiagnosisLink& link_;
    Run run_;
    std::vector<Answer> answers_;
    ChartReadings readings_;
};
