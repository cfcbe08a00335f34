#include "tools/drivesim/StationCommands.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace drivesim {

namespace {

constexpr long kWord = 0xFFFF;
constexpr long kFrequency = 0xFFFFFF;
constexpr int kTuningEnds[] = {8, 9, 91, 92, 93};

// The numbers after the station when there are exactly as many as limits, each
// from 0 up to its limit; decimal or 0x-prefixed hexadecimal.
std::optional<std::vector<long>> Arguments(const std::vector<std::string>& words, std::initializer_list<long> limits)
{
    if (words.size() != limits.size() + 2)
        return std::nullopt;
    std::vector<long> values;
    auto limit = limits.begin();
    for (std::size_t i = 2; i < words.size(); ++i, ++limit) {
        char* end = nullptr;
        const long value = std::strtol(words[i].c_str(), &end, 0);
        if (words[i].empty() || *end != '\0' || value < 0 || value > *limit)
            return std::nullopt;
        values.push_back(value);
    }
    return values;
}

CommandResult Ok()
{
    return {false, "ok"};
}

CommandResult Error(const std::string& what)
{
    return {false, "error " + what};
}

}  // namespace

std::optional<CommandResult> RunStationCommand(Drive& drive, const std::vector<std::string>& words,
                                               Clock::time_point now)
{
    const std::string& verb = words.front();
    if (verb == "trouble2") {
        const auto args = Arguments(words, {kWord, kFrequency});
        if (!args)
            return Error("usage: trouble2 N WORD FREQUENCY");
        drive.SetTroubleA2(static_cast<std::uint16_t>((*args)[0]), static_cast<std::uint32_t>((*args)[1]));
        return Ok();
    }
    if (verb == "e2rom") {
        const auto args = Arguments(words, {kWord, kWord});
        if (!args)
            return Error("usage: e2rom N ADDRESS WORD");
        drive.SetE2RomWord(static_cast<std::uint16_t>((*args)[0]), static_cast<std::uint16_t>((*args)[1]));
        return Ok();
    }
    if (verb == "tuneend") {
        const auto args = Arguments(words, {kWord});
        if (!args || std::find(std::begin(kTuningEnds), std::end(kTuningEnds), (*args)[0]) == std::end(kTuningEnds))
            return Error("usage: tuneend N 8|9|91|92|93");
        if (!drive.EndTuning(static_cast<int>((*args)[0]), now))
            return Error("no auto-tuning running");
        return Ok();
    }
    return std::nullopt;
}

}  // namespace drivesim
