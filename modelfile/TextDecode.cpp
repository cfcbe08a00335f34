#include "modelfile/TextDecode.h"

#include "platform/CodePage.h"

#include <algorithm>

std::string DecodeText(std::string_view bytes, int codePage)
{
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? std::string(bytes) : platform::DecodeCodePage(bytes, codePage);
}
