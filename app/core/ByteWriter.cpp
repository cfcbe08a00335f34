/*
 * Splits words and floats into bytes, lowest first, whatever the host's byte order: 0x1234 goes
 * out as 34 12.
 */
#include "app/core/ByteWriter.h"

#include <cstring>

void ByteWriter::Word(std::uint16_t v)
{
    Byte(static_cast<std::uint8_t>(v & 0xFF));
    Byte(static_cast<std::uint8_t>(v >> 8));
}

void ByteWriter::Single(float v)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    for (int k = 0; k < 4; ++k) {
        Byte(static_cast<std::uint8_t>((bits >> (8 * k)) & 0xFF));
    }
}
