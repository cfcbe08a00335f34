// The drive reads the identification rules make after the model code is known:
// each answers the station being identified and returns the drive operation's
// result (0 on success).
#pragma once

#include <QString>

#include <cstdint>

class IdentityQueries {
public:
    virtual ~IdentityQueries() = default;

    // The factory value of a parameter, with 9999 and 8888 for their raw codes.
    [[nodiscard]] virtual std::uint32_t ReadInitValue(int paramNo, float& value) = 0;
    // The drive's region character code.
    [[nodiscard]] virtual std::uint32_t ReadRegionCode(std::int16_t& code) = 0;
    // Reads a parameter; `incrementText`, when given, gets its increment ("0.1").
    [[nodiscard]] virtual std::uint32_t ReadParameter(int paramNo, QString* incrementText) = 0;
    // Releases access levels 2 and 3 once each, results ignored.
    virtual void ReleaseLevelsOnce() = 0;
    // One E2ROM word read once, its result ignored (0 when the read failed).
    [[nodiscard]] virtual std::int32_t ReadE2RomOnce(int address) = 0;
};
