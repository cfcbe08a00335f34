// Reading the outputs of a drive reply: fixed positions read as unsigned
// hexadecimal numbers, and the attribute byte that carries unit and decimals.
#pragma once

#include <cstdint>
#include <string>

namespace bridge {

// Characters first..last (counted from 0) read as an unsigned hexadecimal number;
// reading stops at the first character that is not a hexadecimal digit (none: 0).
[[nodiscard]] std::uint32_t ReplyField(const std::string& reply, int first, int last);

// The low 16 bits of a value, as a 16-bit output keeps them.
[[nodiscard]] std::int16_t Low16(std::uint32_t value);

// The attribute byte at first..last: unit code in bits 0 to 4, decimal places in 5 to 7.
void ReadAttribute(const std::string& reply, int first, std::int16_t* decimalPoint, std::int16_t* unitCode);

}  // namespace bridge
