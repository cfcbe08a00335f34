/*
 * Turns a drive's model report into its identity, asking the drive further questions where the
 * model code alone does not settle the variant. ApplyModelRules fills in defaults from the report,
 * then one rule per group of model codes overrides them, using shared helpers for factory values,
 * increments and region codes. No error is returned: a read that fails only steers which branch is
 * taken.
 */
#include "app/link/ModelRules.h"

#include "app/link/Scaling.h"

#include <initializer_list>
#include <optional>
#include <utility>

namespace {

using RegionMap = std::initializer_list<std::pair<char, const char*>>;

// The keys are characters, so a drive reporting 49 ('1') matches the first entry and a plain 1
// matches none.
constexpr RegionMap kEcNa = {{'1', "EC"}, {'2', "NA"}};
constexpr RegionMap kEcNaCh = {{'1', "EC"}, {'2', "NA"}, {'3', "CH"}};
constexpr RegionMap kNaEcCh = {{'1', "NA"}, {'2', "EC"}, {'3', "CH"}};

float Tenths(std::int16_t capacity)
{
    return static_cast<float>(capacity) / 10.0f;
}

// The suffix a region code stands for under `map`; the suffix stays when the
// read failed or the code is not in the map.
void ApplyRegion(std::uint32_t result, std::int16_t code, RegionMap map, InverterIdentity& id)
{
    if (result != 0) {
        return;
    }
    for (const auto& [c, suffix] : map) {
        if (code == c) {
            id.RegionSuffix = QString::fromLatin1(suffix);
        }
    }
}

void RegionRule(IdentityQueries& drive, RegionMap map, InverterIdentity& id)
{
    std::int16_t code = 0;
    const std::uint32_t result = drive.ReadRegionCode(code);
    ApplyRegion(result, code, map, id);
}

std::optional<float> Init(IdentityQueries& drive, int paramNo)
{
    float value = 0.0f;
    if (drive.ReadInitValue(paramNo, value) != 0) {
        return std::nullopt;
    }
    return value;
}

// The factory value of Pr.19 decides: 8888 is the EC variant, 9999 goes on with
// the rule's own step (true), anything else or a failed read stops (false).
bool ParameterTest(IdentityQueries& drive, InverterIdentity& id)
{
    const auto pr19 = Init(drive, 19);
    if (pr19 && *pr19 == 8888.0f) {
        id.RegionSuffix = QStringLiteral("EC");
    }
    return pr19 && *pr19 == 9999.0f;
}

// Pr.3's factory value when the parameter test goes on; nullopt when it stops.
std::optional<float> TestThenPr3(IdentityQueries& drive, InverterIdentity& id)
{
    if (!ParameterTest(drive, id)) {
        return std::nullopt;
    }
    return Init(drive, 3);
}

bool IncrementIsTenth(IdentityQueries& drive, int paramNo)
{
    QString increment;
    return drive.ReadParameter(paramNo, &increment) == 0 && increment.toDouble() == 0.1;
}

void Rule5(const ModelReport& r, bool english, IdentityQueries& drive, InverterIdentity& id)
{
    id.ModelCode = 5;
    id.Capacity[0] = Tenths(r.capacity);
    if (!english) {
        return;
    }
    if (r.model == 12 || r.model == 13) {
        id.ModelCode = r.model;
    }
    const auto pr3 = TestThenPr3(drive, id);
    if (!pr3) {
        return;
    }
    // A drive reporting 12 with Pr.19 at 9999, Pr.3 at 60 and Pr.570 unreadable ends as model 5
    // with its suffix unchanged; with Pr.570 readable it stays 12 and gets NA.
    if (*pr3 == 50.0f) {
        id.RegionSuffix = QStringLiteral("CH");
    } else if (drive.ReadParameter(570, nullptr) == 0) {
        id.RegionSuffix = QStringLiteral("NA");
    } else {
        id.ModelCode = 5;
    }
}

void Rule14(const ModelReport& r, bool english, IdentityQueries& drive, InverterIdentity& id)
{
    if (IncrementIsTenth(drive, 9)) {
        id.ModelCode = 3921;
        id.Capacity[0] = Tenths(r.capacity);
    }
    if (!english) {
        return;
    }
    // Takes 3921 back for a drive that reported 14, while a capacity in tenths stays; a reported
    // 245 keeps 3921.
    if (r.model == 14) {
        id.ModelCode = 14;
    }
    const auto pr3 = TestThenPr3(drive, id);
    if (!pr3) {
        return;
    }
    if (*pr3 == 50.0f) {
        id.Flag50Hz = 1;
        id.RegionSuffix = QStringLiteral("CH");
    } else {
        // The scale chosen above matters here: a reported 150 is 1.5 by default and clears the
        // suffix, but 15.0 when Pr.9 has a 0.1 increment, which gives NA.
        id.RegionSuffix = id.Capacity[0] < 11.0f ? QString() : QStringLiteral("NA");
    }
}

void Rule85(const ModelReport& r, IdentityQueries& drive, InverterIdentity& id)
{
    std::int16_t code = 0;
    const std::uint32_t result = drive.ReadRegionCode(code);
    if (r.model == 85 && r.voltage == 2) {
        drive.ReleaseLevelsOnce();
        // A failed read counts as 0 and so goes on to address 856; a 0 there, read or from a
        // failure, gives variant 1, other values give 0.
        if (drive.ReadE2RomOnce(994) >= 10) {
            id.VariantCode = 2;
        } else {
            id.VariantCode = drive.ReadE2RomOnce(856) == 0 ? 1 : 0;
        }
    }
    ApplyRegion(result, code, kEcNaCh, id);
}

void Rule191(const ModelReport& r, bool english, bool optionsFound, InverterIdentity& id)
{
    // At voltage 2 the option cards decide: when found, the capacity stays in hundredths and the
    // suffix is EC; otherwise CapacityKw converts it and the suffix is NA. Both suffixes need
    // `english`.
    if (r.voltage == 1 || (r.voltage == 2 && !optionsFound)) {
        id.Capacity[0] = CapacityKw(r.capacity);
        if (english) {
            id.RegionSuffix = QStringLiteral("NA");
        }
    } else if (english) {
        id.RegionSuffix = r.voltage == 2 ? QStringLiteral("EC") : QStringLiteral("NA");
    }
}

void Rule247(const ModelReport& r, bool english, IdentityQueries& drive, InverterIdentity& id)
{
    if (IncrementIsTenth(drive, 9)) {
        id.Capacity[0] = Tenths(r.capacity);
        id.Capacity[1] = 0.1f;
    }
    if (english) {
        RegionRule(drive, kEcNaCh, id);
    }
}

void OtherRule(bool english, IdentityQueries& drive, InverterIdentity& id)
{
    if (!english) {
        return;
    }
    const auto pr3 = TestThenPr3(drive, id);
    // A value of 60 alone is not enough for NA: Pr.145's factory value must also be readable and
    // not 0. Values other than 50 and 60 leave the suffix alone.
    if (pr3 && *pr3 == 60.0f) {
        const auto pr145 = Init(drive, 145);
        if (pr145 && *pr145 != 0.0f) {
            id.RegionSuffix = QStringLiteral("NA");
        }
    } else if (pr3 && *pr3 == 50.0f) {
        id.RegionSuffix = QStringLiteral("CH");
    }
}

}  // namespace

void ApplyModelRules(const ModelReport& r, bool english, bool optionsFound, IdentityQueries& drive,
                     InverterIdentity& id)
{
    // Defaults the rules build on: a reported 750 gives 7.5 here, and 75 where a rule replaces it
    // with Tenths. RegionSuffix, VariantCode and Flag50Hz are not cleared, so what `id` brought in
    // survives unless a rule sets it.
    id.ModelCode = r.model;
    id.Capacity[0] = static_cast<float>(r.capacity) / 100.0f;
    id.Capacity[1] = 0.0f;
    id.Voltage = r.voltage;
    switch (r.model) {
    case 5:
    case 12:
    case 13:
        Rule5(r, english, drive, id);
        break;
    case 14:
    case 245:
        Rule14(r, english, drive, id);
        break;
    case 37:
        RegionRule(drive, kEcNa, id);
        break;
    case 69:
    case 85:
    case 170:
        Rule85(r, drive, id);
        break;
    case 181:
        id.Capacity[0] = Tenths(r.capacity);
        if (english) {
            RegionRule(drive, kNaEcCh, id);
        }
        break;
    case 191:
        Rule191(r, english, optionsFound, id);
        break;
    case 247:
        Rule247(r, english, drive, id);
        break;
    default:
        OtherRule(english, drive, id);
        break;
    }
}
