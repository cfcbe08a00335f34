/*
 * Feeds the fuzzer's bytes to ParseAlarmTable, decoding with code page 932.
 */
#include "FuzzTable.h"
#include "app/core/ReferenceTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzTableParser<AlarmInfo>(data, size, 932, ParseAlarmTable);
    return 0;
}
