#include "modelfile/TextDecode.h"

#include "platform/CodePage.h"

#include <cstdint>
#include <cstring>

bool IsPlainAscii(std::string_view bytes)
{
    // Eight bytes at a time: any byte at or above 0x80 sets its high bit.
    std::uint64_t highBits = 0;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, 8);
        highBits |= word;
    }
    for (; i < bytes.size(); ++i) {
        highBits |= static_cast<unsigned char>(bytes[i]);
    }
    return (highBits & 0x8080808080808080ull) == 0;
}

std::string DecodeText(std::string_view bytes, int codePage)
{
    return IsPlainAscii(bytes) ? std::string(bytes) : platform::DecodeCodePage(bytes, codePage);
}
