// The drive procedures of the drive's configuration: the parameter-unit code and
// the access levels written when the line goes ONLINE, the ROM version, region
// code and option cards, and the identification of a connected drive.
#pragma once

#include "app/link/InverterIdentity.h"

#include <QString>

#include <cstdint>
#include <functional>

// Announces the parameter unit; sent once, a time-out is not repeated.
[[nodiscard]] std::uint32_t WritePuCode(int station);
// Releases access level 2, then (when that succeeded) level 3.
[[nodiscard]] std::uint32_t ReleaseAccessLevels(int station);
// Releases access level 2 or 3 alone.
[[nodiscard]] std::uint32_t ReleaseAccessLevel(int station, int level);
// Four characters of the version, then "*" or the first character of the sub-number.
[[nodiscard]] std::uint32_t ReadRomVersion(int station, QString& text);
[[nodiscard]] std::uint32_t ReadRegionCode(int station, std::int16_t& code);
// The option card of slot 1..3 (empty when none).
[[nodiscard]] std::uint32_t ReadOptionName(int station, int index, QString& name);

// Reads the drive's model code, capacity, voltage class and option cards and
// applies the model rules. ok -1 and 0 when identified; ok 0 and the failure code
// when the station cannot be selected or the model code cannot be read. `between`,
// when given, runs before each request after the first (a window lets its events
// through there, so a drive that answers late holds it one request at a time).
[[nodiscard]] std::uint32_t IdentifyInverter(int station, std::int16_t& ok, InverterIdentity& identity,
                                             const std::function<void()>& between = {});
