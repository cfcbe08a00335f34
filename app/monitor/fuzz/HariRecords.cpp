// The needle table's reader on any bytes: it must return, never read more than the
// table holds, and leave the entries it did not read as they were.
#include "app/monitor/HariTable.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    HariTable table{};
    table.back().X = 12345.0f;
    const HariReadResult r = ParseHariTable(std::string_view(reinterpret_cast<const char*>(data), size), table);
    if (r.Records < 0 || r.Records > kHariPoints || (r.Records < kHariPoints && table.back().X != 12345.0f)) {
        std::abort();
    }
    return 0;
}
