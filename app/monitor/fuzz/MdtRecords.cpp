// The data display file's record reader on any bytes: it must return, and leave the
// record it was given unchanged when it fails.
#include "app/monitor/MdtFile.h"
#include "platform/CodePage.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (int index = 0; index < 4; ++index) {
        MdtRecord record;
        record.Station = QStringLiteral("keep");
        if (ReadMdtRecord(bytes, index, platform::kCodePageJapanese, record) != 0 && record.Station != "keep") {
            std::abort();
        }
    }
    return 0;
}
