// 128-bit identifiers of classes, interfaces and type libraries, and their
// registry form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::array<std::uint8_t, 8> Data4;

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
};

using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

inline constexpr GUID GUID_NULL{0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr CLSID CLSID_NULL = GUID_NULL;

namespace comrt {

// The registry form, upper-case hexadecimal in braces.
[[nodiscard]] std::string GuidToString(const GUID& guid);

// Parses the registry form (either case); nothing for any other text.
[[nodiscard]] std::optional<GUID> GuidFromString(std::string_view text);

}  // namespace comrt
