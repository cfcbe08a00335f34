// Fixed-width upper-case hexadecimal fields of a drive request.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bridge {

// `value` as exactly `width` upper-case hexadecimal digits, padded on the left
// with "0"; nothing when the value needs more digits. A negative value is taken
// as its unsigned 32-bit form (eight digits F for -1).
[[nodiscard]] std::optional<std::string> ToHexField(std::int32_t value, int width);

}  // namespace bridge
