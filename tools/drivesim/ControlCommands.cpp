/*
 * Splits a control line into words and runs it through a chain of verb tests, where an early
 * return ends the command. Traffic, times and reads parse their own station number; after them the
 * second word must be a station or "all", and RunStationCommand gets the first chance at the line.
 * The tests that follow narrow what later verbs may assume: first at least three words, then a
 * drive that exists, then a numeric third word. Moving a verb up or down the chain therefore
 * changes which of these checks protect it.
 */
#include "tools/drivesim/ControlCommands.h"

#include "tools/drivesim/StationCommands.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

namespace drivesim {

namespace {

// Base 0 lets strtol read the prefix, so "0x1F" is 31, and a leading zero means octal: "010" is 8.
// The whole text must be consumed. Empty text needs its own test, because strtol would stop at its
// terminator and it would pass as 0. The value is overwritten even when the result is false.
bool Number(const std::string& text, long& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 0);
    return *end == '\0';
}

CommandResult Error(const std::string& what)
{
    return {false, "error " + what};
}

// The longest a fault may hold before it lifts itself, in ms.
constexpr long kLongestLift = 600000;

// A fault command ending "for MS": the two words go, and `until` is when the fault
// lifts itself. False for a "for" without a number of milliseconds in range.
bool TakeLifting(std::vector<std::string>& words, Clock::time_point now, std::optional<Clock::time_point>& until)
{
    // A command without "for" in the last place but one succeeds with `until` left empty, so its
    // fault has no time limit.
    if (words.size() < 2 || words[words.size() - 2] != "for")
        return true;
    long ms = 0;
    if (!Number(words.back(), ms) || ms < 0 || ms > kLongestLift)
        return false;
    // "fault 3 noreply for 500" leaves "fault 3 noreply" and a time 500 ms from now.
    until = now + std::chrono::milliseconds(ms);
    words.resize(words.size() - 2);
    return true;
}

// The fault the words from `first` name, lifting itself at `until` when given.
std::optional<Fault> FaultOfWords(const std::vector<std::string>& words, std::size_t first,
                                  const std::optional<Clock::time_point>& until)
{
    if (words.size() <= first)
        return std::nullopt;
    // A missing argument is passed as an empty string, and words after the argument are ignored.
    std::optional<Fault> fault = Fault::Parse(words[first], words.size() > first + 1 ? words[first + 1] : "");
    if (fault)
        fault->until = until;
    return fault;
}

}  // namespace

CommandResult RunCommand(Simulator& simulator, const std::string& line, Clock::time_point now)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    // A blank line is answered with ok and changes nothing.
    if (words.empty())
        return {false, "ok"};
    const std::string verb = words[0];
    if (verb == "quit")
        return {true, "ok bye"};

    if (verb == "traffic") {
        long station = -1;
        // "traffic reset" has no station in its second place, so it reports the totals of the
        // line.
        const bool one = words.size() > 1 && words[1] != "reset";
        if (one && (!Number(words[1], station) || simulator.Station(static_cast<int>(station)) == nullptr))
            return Error("usage: traffic [N] [reset]");
        const Simulator::Traffic& t = one ? simulator.CountedFor(static_cast<int>(station)) : simulator.Counted();
        // The text is built before the reset below, so the answer still carries the counts that
        // the reset clears.
        const std::string text = "in " + std::to_string(t.received) + " out " + std::to_string(t.sent) + " requests " +
                                 std::to_string(t.requests) + " wait_ms " + std::to_string(t.waitMs) + " asked " +
                                 std::to_string(t.asked);
        if (words.back() == "reset")
            simulator.ResetTraffic();
        return {false, "ok " + text};
    }

    if (verb == "times") {
        long station = -1;
        if (words.size() != 2 || !Number(words[1], station) || simulator.Station(static_cast<int>(station)) == nullptr)
            return Error("usage: times N");
        const auto& times = simulator.FaultedTimesOf(static_cast<int>(station));
        std::string text = "ok times " + std::to_string(times.size());
        for (const Clock::time_point at : times) {
            text += ' ';
            // Microseconds since the clock's own epoch, so the values are for comparing with each
            // other rather than for reading as a time of day.
            text += std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(at.time_since_epoch()).count());
        }
        return {false, text};
    }

    if (verb == "reads") {
        long station = -1;
        if (words.size() != 2 || !Number(words[1], station) || simulator.Station(static_cast<int>(station)) == nullptr)
            return Error("usage: reads N");
        std::string text;
        std::size_t total = 0;
        for (const auto& [instruction, count] : simulator.ReadsOf(static_cast<int>(station))) {
            text += "read " + instruction + " " + std::to_string(count) + "\n";
            total += count;
        }
        return {false, text + "ok reads " + std::to_string(total)};
    }

    // Stays -1 for "all" and for a verb on its own; status takes a negative number as no
    // restriction.
    long station = -1;
    const bool all = words.size() > 1 && words[1] == "all";
    if (words.size() > 1 && !all && !Number(words[1], station))
        return Error("bad station " + words[1]);
    Drive* drive = simulator.Station(static_cast<int>(station));
    if (drive != nullptr && !all) {
        // An empty result means the verb is not a station command, and the tests below go on with
        // the same words.
        if (auto answer = RunStationCommand(*drive, words, now))
            return *answer;
    }

    if (verb == "status") {
        std::string text;
        for (int n = 0; n < Simulator::kStations; ++n) {
            Drive* d = simulator.Station(n);
            // A number without a station matches nothing here, so its status answer is a bare ok.
            if (d == nullptr || (station >= 0 && n != station))
                continue;
            text += "station " + std::to_string(n) + " " + d->Describe(now) + " fault " +
                    simulator.FaultOf(n).At(now).Name() + "\n";
        }
        return {false, text + "ok"};
    }
    std::optional<Clock::time_point> until;
    const bool faultVerb = verb == "fault" || verb == "pfault" || verb == "runfault" || verb == "stopfault";
    // The "for MS" tail must go before the word count is checked: "fault 3 for 500" shrinks to two
    // words and is then refused for its missing kind.
    if (faultVerb && !TakeLifting(words, now, until))
        return Error("usage: " + verb + " ... for MS");
    // From here words[2] exists, and a null drive can get past only together with "all".
    if (words.size() < 3 || (!all && drive == nullptr))
        return Error("usage or unknown station: " + line);
    if (verb == "fault") {
        const auto fault = FaultOfWords(words, 2, until);
        if (!fault)
            return Error("bad fault " + words[2]);
        // Station -1 addresses all stations.
        simulator.SetFault(all ? -1 : static_cast<int>(station), *fault);
        return {false, "ok"};
    }
    if (verb == "pfault") {
        long param = -1;
        // The kind starts one word later than in "fault", after the parameter number. With too few
        // words the result is empty, which the next test refuses.
        const auto fault = FaultOfWords(words, 3, until);
        if (all || !Number(words[2], param) || param < 0 || !fault)
            return Error("usage: pfault N PARAM KIND [ARG]");
        simulator.SetParamFault(static_cast<int>(station), static_cast<int>(param), *fault);
        return {false, "ok"};
    }
    if (verb == "runfault" || verb == "stopfault") {
        const auto fault = FaultOfWords(words, 2, until);
        if (all || !fault)
            return Error("usage: " + verb + " N KIND [ARG]");
        // The flag tells the two verbs apart: true for stopfault, false for runfault.
        simulator.SetRunFault(static_cast<int>(station), verb == "stopfault", *fault);
        return {false, "ok"};
    }
    // Refusing "all" here is what lets the verbs below use drive without a null test.
    if (all)
        return Error("'all' only for fault");
    // The third word is parsed for the remaining verbs together, so an unknown verb with a
    // non-numeric third word is answered "bad number".
    long value = 0;
    if (!Number(words[2], value))
        return Error("bad number " + words[2]);
    if (verb == "history") {
        // Runs from the last word back to words[2], since the codes are given newest first:
        // "history 1 5 7 9" adds 9, then 7, then 5. The decrement follows the comparison, so the
        // smallest index used is 2.
        for (std::size_t i = words.size(); i-- > 2;) {
            long code = 0;
            if (!Number(words[i], code))
                return Error("bad number " + words[i]);
            drive->AddHistory(static_cast<int>(code), now);
        }
        return {false, "ok"};
    }
    if (verb == "alarm") {
        drive->Trip(static_cast<int>(value), now);
        return {false, "ok"};
    }
    if (verb == "inputs") {
        // The cast keeps the low 16 bits of the number.
        drive->SetInputBits(static_cast<std::uint16_t>(value));
        return {false, "ok"};
    }
    if (verb == "meterlimit" || verb == "analog") {
        long amount = 0;
        if (words.size() < 4 || !Number(words[3], amount) || amount < 0)
            return Error("usage: " + verb + " N PARAM VALUE");
        const bool done = verb == "meterlimit"
                              ? drive->SetMeterLimit(static_cast<int>(value), static_cast<std::uint32_t>(amount))
                              : drive->SetAnalogInput(static_cast<int>(value), static_cast<std::uint32_t>(amount));
        return done ? CommandResult{false, "ok"} : Error("no such parameter " + words[2]);
    }
    if (verb == "trouble") {
        drive->SetTroubleMask(static_cast<std::uint32_t>(value));
        return {false, "ok"};
    }
    if (verb == "get") {
        // Programme steps have several fields and their own text, so they are tried before the
        // plain raw value.
        if (const std::optional<std::string> step = drive->StepText(static_cast<int>(value)))
            return {false, "ok " + *step};
        const std::optional<std::uint32_t> raw = drive->ParameterRaw(static_cast<int>(value));
        if (!raw)
            return Error("no parameter " + words[2]);
        // Relies on ParameterRaw having returned nothing for a number the model lacks; otherwise
        // Find would have no entry to point to.
        return {false, "ok raw " + std::to_string(*raw) + " decimals " +
                           std::to_string(drive->Model().Find(static_cast<int>(value))->decimals)};
    }
    long raw = 0;
    // A set without a numeric fourth word skips this branch and ends as an unknown command.
    if (verb == "set" && words.size() > 3 && Number(words[3], raw)) {
        if (!drive->SetParameterRaw(static_cast<int>(value), static_cast<std::uint32_t>(raw), now)) {
            return Error("no parameter " + words[2]);
        }
        return {false, "ok"};
    }
    return Error("unknown command: " + line);
}

}  // namespace drivesim
