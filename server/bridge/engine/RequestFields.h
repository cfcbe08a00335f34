// Building the data fields of a drive request: fixed-width hexadecimal fields,
// signed (widened with the sign) or unsigned (a 16-bit argument taken as 0..65535).
#pragma once

#include <cstdint>
#include <string>

namespace bridge {

// Appends `value` in `width` digits to `data`; false (data unchanged) when it does not fit.
[[nodiscard]] bool AppendField(std::string& data, std::int32_t value, int width);

// A 16-bit argument taken without its sign.
[[nodiscard]] inline std::int32_t Unsigned16(std::int16_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint16_t>(value));
}

// A four-digit instruction code text.
[[nodiscard]] std::string CodeText(std::int32_t code);

}  // namespace bridge
