/*
 * Runs the fuzzer's bytes through ParseTerminalTable by way of FuzzTableParser, passing 932.
 */
#include "FuzzTable.h"
#include "app/core/ReferenceTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzTableParser<TerminalName>(data, size, 932, ParseTerminalTable);
    return 0;
}
