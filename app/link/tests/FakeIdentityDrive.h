// A drive for the identification rules: answers from tables, failing every read
// that has no answer, and records the reads made.
#pragma once

#include "app/link/IdentityQueries.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Stands in for a drive behind the IdentityQueries interface, so identification can run with no
// line open. A test fills the tables first; each read then adds its name to the shared call list,
// in order, and looks its answer up. A parameter or region read without an entry returns the
// failure code and leaves the caller's output untouched, while an E2ROM read has no failure
// result.
class FakeIdentityDrive : public IdentityQueries {
public:
    static constexpr std::uint32_t kFailed = 0x80010101u;

    std::map<int, float> initValues;
    std::optional<std::int16_t> region;
    std::map<int, QString> increments;  // parameters that read, with their increment texts
    std::map<int, std::int32_t> e2rom;
    std::vector<std::string> calls;

    std::uint32_t ReadInitValue(int paramNo, float& value) override
    {
        calls.push_back("init" + std::to_string(paramNo));
        auto it = initValues.find(paramNo);
        if (it == initValues.end()) {
            return kFailed;
        }
        value = it->second;
        return 0;
    }
    std::uint32_t ReadRegionCode(std::int16_t& code) override
    {
        calls.push_back("region");
        if (!region) {
            return kFailed;
        }
        code = *region;
        return 0;
    }
    std::uint32_t ReadParameter(int paramNo, QString* incrementText) override
    {
        calls.push_back("pr" + std::to_string(paramNo));
        auto it = increments.find(paramNo);
        if (it == increments.end()) {
            return kFailed;
        }
        // A caller may pass null to learn only whether the parameter reads.
        if (incrementText != nullptr) {
            *incrementText = it->second;
        }
        return 0;
    }
    void ReleaseLevelsOnce() override { calls.push_back("release"); }
    std::int32_t ReadE2RomOnce(int address) override
    {
        calls.push_back("e2rom" + std::to_string(address));
        auto it = e2rom.find(address);
        // A missing address gives 0, just as a stored 0 does.
        return it == e2rom.end() ? 0 : it->second;
    }
};
