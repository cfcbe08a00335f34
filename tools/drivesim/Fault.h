// A fault injected into the answers of one station.
#pragma once

#include <optional>
#include <string>

namespace drivesim {

struct Fault {
    enum class Kind { None, NoReply, Late, Nak, BadSum, WrongStation, Garbage };
    Kind kind = Kind::None;
    int value = 0;  // Late: delay in ms; Nak: the error digit

    // "none", "noreply", "late MS", "nak [DIGIT]", "badsum", "wrongstation", "garbage".
    [[nodiscard]] static std::optional<Fault> Parse(const std::string& kind, const std::string& argument);
    [[nodiscard]] std::string Name() const;
};

}  // namespace drivesim
