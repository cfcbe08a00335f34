/*
 * Carries out control commands on one drive: the first word picks the command, the words after the
 * station are parsed and checked as a whole, and only then is the drive called. The station word
 * itself is not read here, because the caller has already chosen the drive. An unknown verb gives
 * no result, which differs from an error and leaves the caller free to try other commands.
 */
#include "tools/drivesim/StationCommands.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace drivesim {

namespace {

constexpr long kWord = 0xFFFF;
constexpr long kFrequency = 0xFFFFFF;
constexpr long kAnalyzerError = 0xFF;
constexpr int kTuningEnds[] = {8, 9, 91, 92, 93};
constexpr std::size_t kListedPerLine = 16;

// A number from 0 up to limit; decimal or 0x-prefixed hexadecimal.
std::optional<long> Number(const std::string& text, long limit)
{
    char* end = nullptr;
    // Base 0 takes the number's base from its prefix, so 0x10 is 16; a leading zero alone means
    // octal, which makes 010 the number 8.
    const long value = std::strtol(text.c_str(), &end, 0);
    // The end test refuses trailing characters, as in 12x. A number too big for long comes back as
    // the largest long, which is above the limits used here.
    if (text.empty() || *end != '\0' || value < 0 || value > limit)
        return std::nullopt;
    return value;
}

// The numbers after the station when there are exactly as many as limits, each
// within its limit.
std::optional<std::vector<long>> Arguments(const std::vector<std::string>& words, std::initializer_list<long> limits)
{
    // The 2 stands for the verb and the station. Both missing and surplus words are refused.
    if (words.size() != limits.size() + 2)
        return std::nullopt;
    std::vector<long> values;
    auto limit = limits.begin();
    for (std::size_t i = 2; i < words.size(); ++i, ++limit) {
        const std::optional<long> value = Number(words[i], *limit);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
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

std::optional<CommandResult> EndAnalyzer(Drive& drive, const std::vector<std::string>& words, Clock::time_point now)
{
    const std::string how = words.size() > 2 ? words[2] : "";
    // Outside the four-word error form the code is 0, which hold and normal pass on unused. For
    // the error form, 300 gives null as it is above 255, and a missing number gives 0; the test
    // below refuses both.
    const std::optional<long> code = words.size() == 4 && how == "error" ? Number(words[3], kAnalyzerError) : 0;
    const bool plain = words.size() == 3 && (how == "hold" || how == "normal");
    if (!plain && (how != "error" || !code || *code == 0))
        return Error("usage: analyzer N hold|normal|error CODE (1 to 255)");
    const Analyzer::Ending ending = how == "hold"     ? Analyzer::Ending::Hold
                                    : how == "normal" ? Analyzer::Ending::Normal
                                                      : Analyzer::Ending::Error;
    // The code surely holds a value here: plain forms have 0, and an error form without one has
    // already returned.
    drive.EndAnalyzerWith(ending, static_cast<int>(*code), now);
    return Ok();
}

}  // namespace

std::optional<CommandResult> RunStationCommand(Drive& drive, const std::vector<std::string>& words,
                                               Clock::time_point now)
{
    // There must be at least one word, since front() on an empty vector is undefined.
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
        // A null result is tested first, so the search reads a value only when there is one. The
        // word limit merely bounds the number; the list decides.
        if (!args || std::find(std::begin(kTuningEnds), std::end(kTuningEnds), (*args)[0]) == std::end(kTuningEnds))
            return Error("usage: tuneend N 8|9|91|92|93");
        if (!drive.EndTuning(static_cast<int>((*args)[0]), now))
            return Error("no auto-tuning running");
        return Ok();
    }
    if (verb == "tracering") {
        const auto args = Arguments(words, {kWord, kWord, kWord, kWord});
        if (!args)
            return Error("usage: tracering N TRIGGERFLAG WRITEPOINTER WRAPFLAG TRIGGERPOINTER");
        const auto word = [&](std::size_t i) { return static_cast<std::uint16_t>((*args)[i]); };
        // The words are passed on in the order typed, so the usage text and this list must change
        // together.
        drive.SetTraceRing({word(0), word(1), word(2), word(3)});
        return Ok();
    }
    if (verb == "tracewords") {
        // An empty limit list asks for the verb and station alone; success is then an empty
        // vector, not null.
        if (!Arguments(words, {}))
            return Error("usage: tracewords N");
        const std::vector<std::uint16_t> listed = drive.TraceWords();
        std::string text;
        for (std::size_t k = 0; k < listed.size(); ++k) {
            // The last word ends its line even when that is short, so the closing ok starts a line
            // of its own. Twenty words give lines of 16 and 4, and an empty list only the ok line.
            const bool lineEnd = k % kListedPerLine == kListedPerLine - 1 || k + 1 == listed.size();
            text += Hex(listed[k], 4) + (lineEnd ? "\n" : " ");
        }
        return CommandResult{false, text + "ok words " + std::to_string(listed.size())};
    }
    if (verb == "analyzer")
        return EndAnalyzer(drive, words, now);
    return std::nullopt;
}

}  // namespace drivesim
