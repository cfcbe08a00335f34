/*
 * Aborts when ParseTroubleTable returns nonzero and the two vectors no longer have one and two
 * elements.
 */
#include "app/core/TroubleTable.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<DiagBitText> a1(1), a2(2);
    if (ParseTroubleTable(bytes, 932, a1, a2) != 0 && (a1.size() != 1 || a2.size() != 2)) {
        std::abort();
    }
    return 0;
}
