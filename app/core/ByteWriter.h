// Builds the little-endian fields of the program's binary files (system file, alarm
// history) in memory, for one write of the whole file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class ByteWriter {
public:
    void Bytes(const char* data, std::size_t n) { out_.append(data, n); }
    void Byte(std::uint8_t v) { out_ += static_cast<char>(v); }
    void Word(std::uint16_t v);
    void Integer(std::int16_t v) { Word(static_cast<std::uint16_t>(v)); }
    void Single(float v);
    [[nodiscard]] const std::string& Data() const { return out_; }

private:
    std::string out_;
};
