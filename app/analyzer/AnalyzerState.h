// The machine analyzer's program state: the measurement of the last run (or of the
// last file loaded), one record reached through AnalyzerState(); tests start from
// ResetAnalyzerState().
#pragma once

#include "app/analyzer/AnalyzerData.h"

struct AnalyzerStateRecord {
    AnalyzerCondRecord AnalyzerCond;
};

[[nodiscard]] AnalyzerStateRecord& AnalyzerState();
void ResetAnalyzerState();
