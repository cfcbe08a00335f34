/*
 * Runs each fuzzer input through the list-text check with a header.
 */
#include "FuzzListText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzListText(data, size, true);
    return 0;
}
