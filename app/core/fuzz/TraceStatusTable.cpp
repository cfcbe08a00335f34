/*
 * Runs the fuzzer's bytes through ParseTraceStatusTable by way of FuzzTableParser, passing 932.
 */
#include "FuzzTable.h"
#include "app/core/TraceTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzTableParser<TraceStatusRow>(data, size, 932, ParseTraceStatusTable);
    return 0;
}
