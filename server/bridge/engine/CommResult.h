// Result codes of the drive operations (the 32-bit code each operation leaves in
// its last argument) and the method return values that go with them.
#pragma once

#include <cstdint>

namespace bridge {

using HResult = std::int32_t;

inline constexpr HResult kS_OK = 0;
inline constexpr HResult kS_FALSE = 1;
inline constexpr HResult kE_POINTER = static_cast<HResult>(0x80004003u);

namespace comm {

inline constexpr std::int32_t kSuccess = 0;
// Linedrv failure: this value combined by bitwise OR with the link's error number.
inline constexpr std::int32_t kLinkFailure = static_cast<std::int32_t>(0x80010000u);
inline constexpr std::int32_t kTimeout = static_cast<std::int32_t>(0x80010101u);
inline constexpr std::int32_t kBadSelector = static_cast<std::int32_t>(0x80020001u);
inline constexpr std::int32_t kOutOfRange = static_cast<std::int32_t>(0x80020002u);
inline constexpr std::int32_t kTextLength = static_cast<std::int32_t>(0x80020003u);
inline constexpr std::int32_t kNoMemory = static_cast<std::int32_t>(0x80020004u);
inline constexpr std::int32_t kBadPort = static_cast<std::int32_t>(0x80030001u);  // also: InvOpen failed
inline constexpr std::int32_t kBadBaudRate = static_cast<std::int32_t>(0x80030002u);
inline constexpr std::int32_t kBadDataBits = static_cast<std::int32_t>(0x80030003u);
inline constexpr std::int32_t kBadParity = static_cast<std::int32_t>(0x80030004u);
inline constexpr std::int32_t kBadStopBits = static_cast<std::int32_t>(0x80030005u);
inline constexpr std::int32_t kBadWaitTime = static_cast<std::int32_t>(0x80030006u);
inline constexpr std::int32_t kBadCrLf = static_cast<std::int32_t>(0x80030007u);
inline constexpr std::int32_t kBadTimeOut = static_cast<std::int32_t>(0x80030008u);
inline constexpr std::int32_t kBadStation = static_cast<std::int32_t>(0x80030009u);
inline constexpr std::int32_t kNotOpen = static_cast<std::int32_t>(0x80A00101u);
inline constexpr std::int32_t kAlreadyOpen = static_cast<std::int32_t>(0x80A00104u);
inline constexpr std::int32_t kMissingArgument = static_cast<std::int32_t>(0x80A0010Au);

}  // namespace comm
}  // namespace bridge
