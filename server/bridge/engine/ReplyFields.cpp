/*
 * Turns character ranges of a drive reply into numbers, on which the attribute decoding builds.
 */
#include "server/bridge/engine/ReplyFields.h"

namespace bridge {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

}  // namespace

std::uint32_t ReplyField(const std::string& reply, int first, int last)
{
    std::uint32_t value = 0;
    // A reply that ends before `last` just ends the field: "1A" read over 0..3 gives 0x1A, not
    // 0x1A00.
    for (int i = first; i <= last && i < static_cast<int>(reply.size()); ++i) {
        const int digit = HexDigit(reply[static_cast<std::size_t>(i)]);
        if (digit < 0)
            break;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

std::int16_t Low16(std::uint32_t value)
{
    // Going through the unsigned 16-bit type drops the upper half first, so 0x1FFFF gives -1.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

void ReadAttribute(const std::string& reply, int first, std::int16_t* decimalPoint, std::int16_t* unitCode)
{
    // The characters "45" give 0x45, hence unit 5 and 2 decimals.
    const std::uint32_t attribute = ReplyField(reply, first, first + 1);
    *unitCode = static_cast<std::int16_t>(attribute & 0x1F);
    *decimalPoint = static_cast<std::int16_t>((attribute >> 5) & 0x07);
}

}  // namespace bridge
