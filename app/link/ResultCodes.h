// The result codes of drive operations that the drive link tests for or produces
// itself.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t kResultOk = 0;
inline constexpr std::uint32_t kResultTimeout = 0x80010101u;
inline constexpr std::uint32_t kResultLinkFailure = 0x80010000u;
inline constexpr std::uint32_t kResultSumMismatch = 0x80010002u;
inline constexpr std::uint32_t kResultSendFailure = 0x800107D2u;
inline constexpr std::uint32_t kResultNoConnect = 0x800107D7u;
inline constexpr std::uint32_t kResultMonitorZero = 0x80010003u;
inline constexpr std::uint32_t kResultNotConvertible = 0x8001000Cu;
inline constexpr std::uint32_t kResultTerminalRange = 0x80010016u;
inline constexpr std::uint32_t kResultBadMode = 0x80010050u;
inline constexpr std::uint32_t kResultStationRefused = 0x80030009u;
inline constexpr std::uint32_t kResultNotOpen = 0x80A00101u;
inline constexpr std::uint32_t kResultNoStation = 2007;
// A periodic read that was not sent: the time its tick had for drive requests was
// spent (see TickBudget). Nothing was asked; the reader reads it at a later tick.
inline constexpr std::uint32_t kResultDeferred = 2008;
// A request of a pass of reads to a station the polling has left out: not sent, shown
// as "No Node" (see ReadPass).
inline constexpr std::uint32_t kResultLeftOut = 0x80A001FFu;

// True for a failure of the port itself (a request that could not be sent, a line
// that is gone) rather than of one station's answer.
[[nodiscard]] constexpr bool IsPortFailure(std::uint32_t code)
{
    return code == kResultSendFailure || code == kResultNoConnect;
}

// True for a request the drive answered with a refusal (a NAK with its error digit):
// the request reached the drive, which did not carry it out.
[[nodiscard]] constexpr bool IsDriveRefusal(std::uint32_t code)
{
    return (code & 0xFFFF0000u) == 0x80010000u && (code & 0xFFFFu) <= 0xFu;
}
