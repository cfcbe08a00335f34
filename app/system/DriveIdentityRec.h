// What the system read found at one station address: the model of the model list
// that fits the drive, its capacity and option cards as that model spells them,
// the result of the identity read, and whether the comparison lets it be adopted.
#pragma once

#include "app/core/StationRecords.h"

#include <QString>

#include <array>
#include <cstdint>

// The result of a station the read did not ask (the user cancelled before it).
inline constexpr std::uint32_t kIdentityNotAsked = 0xFFFFFFFFu;

struct DriveIdentityRec {
    QString ModelName;  // empty: no drive answered or no model fits
    float Capacity = -1.0f;
    std::array<QString, 3> OptionName;
    std::uint32_t Result = 0;  // 0 the drive answered; kIdentityNotAsked: not asked
    int Matched = 0;           // -1: the comparison lets this identity be adopted
};

using DriveIdentityTable = std::array<DriveIdentityRec, kStationCount>;

// Every record empty before a read (the result stays as it was).
void ClearDriveIdentity(DriveIdentityTable& table);

// True when the read stopped before some address (Cancel): what it found says nothing
// about the addresses it left.
[[nodiscard]] bool SomeStationNotAsked(const DriveIdentityTable& table);
