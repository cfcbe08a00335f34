// Any bytes as an oscilloscope file: a refusal leaves the state untouched, and a file
// that reads writes back to bytes that read again.
#include "app/monitor/oscillo/OdtFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static OsiroState state;
    const std::string before = OdtFileBytes(state, 1252);
    if (ReadOdtFile(bytes, 1252, state) != 0) {
        if (OdtFileBytes(state, 1252) != before) {
            std::abort();
        }
        return 0;
    }
    OsiroState again;
    if (ReadOdtFile(OdtFileBytes(state, 1252), 1252, again) != 0) {
        std::abort();
    }
    return 0;
}
