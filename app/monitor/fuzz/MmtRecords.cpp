// The meter file's record reader on any bytes: it must return, and leave the record
// it was given unchanged when it fails.
#include "app/monitor/CommaFields.h"
#include "app/monitor/MmtFile.h"
#include "platform/CodePage.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CommaFieldReader reader(std::string_view(reinterpret_cast<const char*>(data), size), platform::kCodePageJapanese);
    for (int i = 0; i < 4; ++i) {
        MmtRecord record;
        record.Item = QStringLiteral("keep");
        if (ReadMmtRecord(reader, record) != 0) {
            if (record.Item != "keep") {
                std::abort();
            }
            break;
        }
    }
    return 0;
}
