/*
 * Turns result codes into message numbers and texts by splitting a code into its upper half, the
 * facility, and its low 16 bits. CommErrMsg goes through CommErrToMsgNo, the same function the
 * installed hook calls, so both give one number for a code. CommOpenErrMsg works from a table of
 * its own.
 */
#include "app/link/ResultTexts.h"

#include "app/core/CommErrorLookup.h"
#include "app/core/ReferenceData.h"
#include "app/core/StringTable.h"

#include <utility>

namespace {

constexpr std::uint32_t kArgumentFacility = 0x80020000u;
constexpr std::uint32_t kSettingFacility = 0x80030000u;
constexpr std::uint32_t kServerFacility = 0x80A00000u;

}  // namespace

std::uint32_t ErrFacility(std::uint32_t code)
{
    return code & 0xFFFF0000u;
}

std::int16_t ErrNumber(std::uint32_t code)
{
    const auto n = static_cast<std::int16_t>(static_cast<std::uint16_t>(code & 0xFFFFu));
    switch (n) {
    case 10:
        return 27;
    case 12:
        return 25;
    default:
        return n;
    }
}

std::int16_t CommErrToMsgNo(std::uint32_t code)
{
    if (code == 0) {
        return 2000;
    }
    // Exact codes are tested before their facility, which would otherwise turn 0x80020002 into
    // 2002 and 0x80030009 into 2006.
    if (code == 0x80020002u) {
        return 17;
    }
    if (code == 0x80020004u) {
        return 21;
    }
    if (ErrFacility(code) == kArgumentFacility) {
        return 2002;
    }
    if (code == 0x80030009u) {
        return 2007;
    }
    if (ErrFacility(code) == kSettingFacility || ErrFacility(code) == kServerFacility) {
        return 2006;
    }
    // Codes of the remaining facilities carry their number in the low half: 0x800107D2 gives
    // 0x7D2, which is 2002, while the time-out 0x80010101 gives 0x101 and has to be mapped to
    // 2001.
    const std::int16_t n = ErrNumber(code);
    return n == 0x101 ? std::int16_t{2001} : n;
}

QString CommErrMsg(std::uint32_t code)
{
    const int m = CommErrToMsgNo(code);
    if (m >= 2000 && m - 2000 < static_cast<int>(References().CommErrTexts.size())) {
        return References().CommErrTexts[m - 2000];
    }
    return References().NakPrefix + QString::number(m);
}

QString CommOpenErrMsg(std::uint32_t code)
{
    static constexpr std::pair<std::uint32_t, int> texts[] = {
        {0x80A00101u, 502}, {0x80A00104u, 503}, {0x80A0010Au, 504}, {0x80030001u, 505},
        {0x80030002u, 506}, {0x80030003u, 507}, {0x80030004u, 508}, {0x80030005u, 509},
        {0x80030006u, 510}, {0x80030007u, 511}, {0x80030008u, 512},
    };
    if (code == 0) {
        return {};
    }
    for (const auto& [c, text] : texts) {
        if (c == code) {
            return LoadText(text);
        }
    }
    return LoadText(501);
}

void InstallDriveLink()
{
    SetCommErrToMsgNoHook([](std::uint32_t code) { return static_cast<int>(CommErrToMsgNo(code)); });
}
