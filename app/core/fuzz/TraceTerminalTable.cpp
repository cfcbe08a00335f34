/*
 * Runs the fuzzer's bytes through ParseTraceTerminalTable by way of FuzzTableParser, passing 932.
 */
#include "FuzzTable.h"
#include "app/core/TraceTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzTableParser<TraceTerminalRow>(data, size, 932, ParseTraceTerminalTable);
    return 0;
}
