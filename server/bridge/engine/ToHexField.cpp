/*
 * Produces hexadecimal digits from the lowest up.
 */
#include "server/bridge/engine/ToHexField.h"

namespace bridge {

std::optional<std::string> ToHexField(std::int32_t value, int width)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::uint32_t rest = static_cast<std::uint32_t>(value);
    std::string text;
    // The test comes last so that zero still yields one digit.
    do {
        text.insert(text.begin(), kDigits[rest & 0xF]);
        rest >>= 4;
    } while (rest != 0);
    // This must precede the padding, whose unsigned subtraction would otherwise wrap.
    if (width < 0 || static_cast<int>(text.size()) > width)
        return std::nullopt;
    text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

}  // namespace bridge
