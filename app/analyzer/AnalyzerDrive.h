// The drive calls of a machine analyzer run, behind one interface so the run is
// tested against a recording stand-in; LinkAnalyzerDrive sends them on the link.
#pragma once

#include <cstdint>

class AnalyzerDrive {
public:
    virtual ~AnalyzerDrive() = default;
    // Each returns the link's result, 0 when the drive took the request; out
    // arguments are written only then.
    [[nodiscard]] virtual std::uint32_t SetAxisDirection(int station, int mode) = 0;
    [[nodiscard]] virtual std::uint32_t SetStrokeLimit(int station, int stroke) = 0;
    [[nodiscard]] virtual std::uint32_t SetFilterTime(int station, int filter) = 0;
    [[nodiscard]] virtual std::uint32_t SetTorque(int station, int torque) = 0;
    // code 1 starts an excitation with the cycle code, 0 stops it.
    [[nodiscard]] virtual std::uint32_t Start(int station, int code, int cycle) = 0;
    [[nodiscard]] virtual std::uint32_t GetStatus(int station, std::int16_t& state, std::int16_t& error) = 0;
    [[nodiscard]] virtual std::uint32_t GetRatingTorque(int station, std::int32_t& torque) = 0;
    [[nodiscard]] virtual std::uint32_t GetData(int station, int index, std::int16_t& torque,
                                                std::int16_t& speed) = 0;
};

// The calls on the program's drive link; it holds no state.
class LinkAnalyzerDrive final : public AnalyzerDrive {
public:
    std::uint32_t SetAxisDirection(int station, int mode) override;
    std::uint32_t SetStrokeLimit(int station, int stroke) override;
    std::uint32_t SetFilterTime(int station, int filter) override;
    std::uint32_t SetTorque(int station, int torque) override;
    std::uint32_t Start(int station, int code, int cycle) override;
    std::uint32_t GetStatus(int station, std::int16_t& state, std::int16_t& error) override;
    std::uint32_t GetRatingTorque(int station, std::int32_t& torque) override;
    std::uint32_t GetData(int station, int index, std::int16_t& torque, std::int16_t& speed) override;
};

// The program's link calls; it lives as long as the process, so a stop a run leaves
// recorded for OFFLINE and exit can always be sent.
[[nodiscard]] AnalyzerDrive& AnalyzerLink();
