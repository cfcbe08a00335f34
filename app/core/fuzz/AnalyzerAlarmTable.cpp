/*
 * Feeds the fuzzer's bytes to ParseAnalyzerAlarmTable, decoding with code page 932.
 */
#include "app/core/AnalyzerAlarmTable.h"
#include "FuzzTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzTableParser<AnalyzerAlarmRow>(data, size, 932, ParseAnalyzerAlarmTable);
    return 0;
}
