/*
 * Turns the words of a fault command into a Fault and a Fault's kind back into its word, both
 * through one table, and resolves a timed fault for a given instant.
 */
#include "tools/drivesim/Fault.h"

#include <cstdlib>

namespace drivesim {

namespace {

struct Named {
    const char* name;
    Fault::Kind kind;
};

constexpr Named kKinds[] = {{"none", Fault::Kind::None},      {"noreply", Fault::Kind::NoReply},
                            {"late", Fault::Kind::Late},      {"nak", Fault::Kind::Nak},
                            {"badsum", Fault::Kind::BadSum},  {"wrongstation", Fault::Kind::WrongStation},
                            {"garbage", Fault::Kind::Garbage}};

}  // namespace

std::optional<Fault> Fault::Parse(const std::string& kind, const std::string& argument)
{
    for (const Named& named : kKinds) {
        if (kind != named.name)
            continue;
        Fault fault{named.kind, 0, std::nullopt};
        if (named.kind == Kind::Late) {
            char* end = nullptr;
            const long ms = std::strtol(argument.c_str(), &end, 10);
            // strtol on an empty text leaves `end` on the terminator and returns 0, so without the
            // empty check "late" alone would pass as a delay of 0 ms.
            if (argument.empty() || *end != '\0' || ms < 0 || ms > 600000)
                return std::nullopt;
            fault.value = static_cast<int>(ms);
        }
        if (named.kind == Kind::Nak) {
            // The digit is 3 when no argument is given. An argument is read as hexadecimal: "A"
            // gives 10, while "10" gives 16 and is refused.
            fault.value = 3;
            if (!argument.empty()) {
                char* end = nullptr;
                const long digit = std::strtol(argument.c_str(), &end, 16);
                if (*end != '\0' || digit < 0 || digit > 15)
                    return std::nullopt;
                fault.value = static_cast<int>(digit);
            }
        }
        return fault;
    }
    return std::nullopt;
}

Fault Fault::At(Clock::time_point now) const
{
    // The instant `until` itself already counts as lifted.
    if (until && now >= *until)
        return Fault{};
    return *this;
}

std::string Fault::Name() const
{
    for (const Named& named : kKinds) {
        if (named.kind == kind)
            return named.name;
    }
    return "?";
}

}  // namespace drivesim
