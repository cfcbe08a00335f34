// The drive procedures of monitoring and diagnosis: monitor values, input and
// output terminals with their assignments, and the two diagnosis results. The
// 32-bit values the drive gives (terminal bits, trouble results) reach the caller
// whole. Conventions as for the parameter procedures.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

struct MonitorReading {
    float value = 0.0f;
    QString text;
    QString unitText;
    std::int16_t decimals = 0;
};
// `code` is a monitor instruction code (0x600 plus the item's monitor number);
// 0x80010003 without a request when it names monitor 0.
[[nodiscard]] std::uint32_t ReadMonitor(int station, int code, MonitorReading& reading);
[[nodiscard]] std::uint32_t ReadInputTerminals(int station, std::int32_t& bits);
// The output states of locations 1 (bits 0..3) and 2 (bits 4..7).
[[nodiscard]] std::uint32_t ReadOutputTerminals(int station, std::int32_t& bits);
// The four output states of location 1 or 2, one request.
[[nodiscard]] std::uint32_t ReadOutputLocation(int station, int location, std::int16_t& states);
// The output word from the states `location` reads of locations 1 and 2, in that order:
// a location the drive does not have adds nothing; another failure ends the read.
[[nodiscard]] std::uint32_t CombineOutputTerminals(
    const std::function<std::uint32_t(int location, std::int16_t& states)>& location, std::int32_t& bits);
// The function of input terminal 1..4; 0x80010016 after the request for another terminal.
[[nodiscard]] std::uint32_t ReadInputAssignment(int station, int index, int terminal, std::int16_t& function);
// Terminal 0 gives function -1 and all four states; 1..4 their function and state bit.
[[nodiscard]] std::uint32_t ReadOutputAssignment(int station, int index, int terminal, std::int16_t& function,
                                                 std::int16_t* bit = nullptr);
// The drive's 32-bit trouble result, unchanged.
[[nodiscard]] std::uint32_t ReadTroubleA1(int station, std::int32_t& result);
[[nodiscard]] std::uint32_t ReadTroubleA2(int station, std::int16_t& result, QString& frequencyText);
