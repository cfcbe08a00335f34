// Reads the little-endian fields of the program's binary files (system file, alarm
// history) from the front of a byte buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// A read past the end marks the reader failed and yields zeros. A Single that is not
// a number (NaN, infinite) is read as it is and remembered.
class ByteReader {
public:
    explicit ByteReader(std::string_view data) : data_(data) {}
    [[nodiscard]] bool Ok() const { return ok_; }
    // False once a Single read was NaN or infinite.
    [[nodiscard]] bool AllNumbers() const { return allNumbers_; }
    [[nodiscard]] std::size_t Remaining() const { return data_.size() - pos_; }
    void Skip(std::size_t n);
    void Bytes(char* out, std::size_t n);
    // The next `n` bytes as they stand; empty when fewer are left.
    [[nodiscard]] std::string_view Text(std::size_t n);
    [[nodiscard]] std::uint8_t Byte();
    [[nodiscard]] std::uint16_t Word();
    [[nodiscard]] std::int16_t Integer();
    [[nodiscard]] float Single();

private:
    std::string_view data_;
    std::size_t pos_ = 0;
    bool ok_ = true;
    bool allNumbers_ = true;
};
