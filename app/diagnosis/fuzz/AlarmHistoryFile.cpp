#include "app/diagnosis/AlarmHistoryFile.h"

#include <cstdint>
#include <cstdlib>

// An alarm history file from the fuzzer's bytes, read in both code pages: reading
// never reads outside the bytes, a refused file changes nothing, and a file that
// reads writes, reads and writes again to the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const int codePage : {1252, 932}) {
        StationFlagList flags{};
        AlarmHistoryTable table{};
        table[0][0].AlarmCode = 7;
        if (DecodeAlarmHistory(bytes, codePage, flags, table) != 0) {
            if (table[0][0].AlarmCode != 7) {
                std::abort();
            }
            continue;
        }
        const std::string first = EncodeAlarmHistory(flags, table, codePage);
        StationFlagList again{};
        AlarmHistoryTable reread{};
        if (DecodeAlarmHistory(first, codePage, again, reread) != 0 ||
            EncodeAlarmHistory(again, reread, codePage) != first) {
            std::abort();
        }
    }
    return 0;
}
