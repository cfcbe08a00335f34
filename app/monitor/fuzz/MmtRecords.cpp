// The meter file's record reader on any bytes: it must return, and leave the record
// it was given unchanged when it fails.
#include "app/monitor/MmtFile.h"
#include "modelfile/CommaFields.h"
#include "platform/CodePage.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CommaFieldReader reader(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int i = 0; i < 4; ++i) {
        MmtRecord record;
        record.Item = QStringLiteral("keep");
        if (ReadMmtRecord(reader, platform::kCodePageJapanese, record) != 0) {
            if (record.Item != "keep") {
                std::abort();
            }
            break;
        }
    }
    return 0;
}
