// A fault injected into the answers of one station.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace drivesim {

struct Fault {
    enum class Kind { None, NoReply, Late, Nak, BadSum, WrongStation, Garbage };
    using Clock = std::chrono::steady_clock;

    Kind kind = Kind::None;
    int value = 0;  // Late: delay in ms; Nak: the error digit
    // When the fault lifts itself ("... for MS"); none: it holds until changed.
    std::optional<Clock::time_point> until;

    // "none", "noreply", "late MS", "nak [DIGIT]", "badsum", "wrongstation", "garbage".
    [[nodiscard]] static std::optional<Fault> Parse(const std::string& kind, const std::string& argument);
    [[nodiscard]] std::string Name() const;
    // The fault as it holds at `now`: none once it lifted itself.
    [[nodiscard]] Fault At(Clock::time_point now) const;
};

}  // namespace drivesim
