/*
 * Takes raw bytes and little-endian numbers off the front of a buffer. Running short moves the
 * position to the end, so every later read of at least one byte fails too and a caller can check
 * Ok() once after a whole series.
 */
#include "app/core/ByteReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

void ByteReader::Skip(std::size_t n)
{
    if (n > Remaining()) {
        ok_ = false;
        pos_ = data_.size();
        return;
    }
    pos_ += n;
}

void ByteReader::Bytes(char* out, std::size_t n)
{
    if (n > Remaining()) {
        ok_ = false;
        pos_ = data_.size();
        std::fill(out, out + n, '\0');
        return;
    }
    std::memcpy(out, data_.data() + pos_, n);
    pos_ += n;
}

std::string_view ByteReader::Text(std::size_t n)
{
    if (n > Remaining()) {
        ok_ = false;
        pos_ = data_.size();
        return {};
    }
    // The view points into the caller's buffer and is valid only as long as that is.
    const std::string_view text = data_.substr(pos_, n);
    pos_ += n;
    return text;
}

std::uint8_t ByteReader::Byte()
{
    char c = 0;
    Bytes(&c, 1);
    return static_cast<std::uint8_t>(c);
}

std::uint16_t ByteReader::Word()
{
    unsigned char b[2];
    Bytes(reinterpret_cast<char*>(b), 2);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::int16_t ByteReader::Integer()
{
    return static_cast<std::int16_t>(Word());
}

float ByteReader::Single()
{
    unsigned char b[4];
    Bytes(reinterpret_cast<char*>(b), 4);
    // Shifting the bytes together makes the value independent of the host's byte order: 00 00 80
    // 3F becomes 0x3F800000, which is 1.0.
    std::uint32_t bits = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                         (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    float v = 0.0f;
    std::memcpy(&v, &bits, 4);
    allNumbers_ = allNumbers_ && std::isfinite(v);
    return v;
}
