/*
 * Runs the fuzzer's bytes through ParseMonitorItemTable by way of FuzzTableParser, passing 932.
 */
#include "FuzzTable.h"
#include "app/core/ReferenceTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzTableParser<MonitorItem>(data, size, 932, ParseMonitorItemTable);
    return 0;
}
