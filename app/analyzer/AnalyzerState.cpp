/*
 * Keeps the one record in a function static, built at first use.
 */
#include "app/analyzer/AnalyzerState.h"

AnalyzerStateRecord& AnalyzerState()
{
    static AnalyzerStateRecord state;
    return state;
}

void ResetAnalyzerState()
{
    AnalyzerState() = AnalyzerStateRecord();
}
