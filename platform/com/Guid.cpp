/*
 * Converts a GUID to its 38-character registry form and back. Both directions rely on fixed
 * positions for braces, dashes and digits, so parsing accepts no blanks and no shortened groups.
 */
#include "platform/com/Guid.h"

#include <cstdio>

namespace comrt {

std::string GuidToString(const GUID& g)
{
    // 38 characters and the terminator.
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(g.Data1), g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3],
                  g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return text;
}

namespace {

// Has no length limit of its own: an empty text gives 0, and beyond eight digits the upper ones
// would be lost. The callers pass two, four or eight. "1F" gives 1 * 16 + 15 = 31.
std::optional<std::uint32_t> Hex(std::string_view text)
{
    std::uint32_t value = 0;
    for (char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

}  // namespace

std::optional<GUID> GuidFromString(std::string_view t)
{
    // The length is tested first, as the indexing after it depends on it.
    if (t.size() != 38 || t[0] != '{' || t[37] != '}' || t[9] != '-' || t[14] != '-' || t[19] != '-' || t[24] != '-') {
        return std::nullopt;
    }
    auto d1 = Hex(t.substr(1, 8));
    auto d2 = Hex(t.substr(10, 4));
    auto d3 = Hex(t.substr(15, 4));
    if (!d1 || !d2 || !d3)
        return std::nullopt;
    GUID g{*d1, static_cast<std::uint16_t>(*d2), static_cast<std::uint16_t>(*d3), {}};
    // Offsets of the digit pairs; the step from 22 to 25 passes over the dash at 24.
    const std::size_t starts[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (std::size_t i = 0; i < 8; ++i) {
        auto byte = Hex(t.substr(starts[i], 2));
        if (!byte)
            return std::nullopt;
        g.Data4[i] = static_cast<std::uint8_t>(*byte);
    }
    return g;
}

}  // namespace comrt
