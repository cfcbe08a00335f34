// The batch of a list window's rows against the current station's drive: read
// every row's parameter into the PC copy, write the updated (or present) values, or
// compare the two, collecting the parameters that failed or differ. Parameters with
// an operation-mode condition are taken only in the polled mode they allow.
#pragma once

#include "app/params/ListHooks.h"

#include <QString>

#include <functional>
#include <vector>

class ListWindow;

struct BatchFailure {
    int ParamNo = 0;
    QString Name;
    QString Value;   // write: the value written; check: the PC value
    QString Detail;  // read and write: the result code; check: the drive's value
};

struct BatchOutcome {
    // The number of failures; -1 for a write that found nothing to write.
    int Result = 0;
    std::vector<BatchFailure> Failures;
};

// Called after each row with the rows done and the rows in all; true stops the batch.
using BatchStep = std::function<bool(int done, int total)>;

[[nodiscard]] BatchOutcome RunListBatch(ListWindow& window, BatchOperation op, bool writePresent,
                                        const BatchStep& step = {});

// False when a "MODE" condition of the definition excludes the station's polled mode.
[[nodiscard]] bool TakenInPolledMode(int def);
