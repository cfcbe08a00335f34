// What a simulated station is: its identity codes and its parameter table
// (number, factory value, range, decimals, unit), either one of the built-in
// models or one read from a model definition file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace drivesim {

inline constexpr std::uint32_t kRaw9999 = 0xFFFF;
inline constexpr std::uint32_t kRaw8888 = 0xFFF0;

struct ParamSpec {
    int number = 0;
    std::uint32_t factory = 0;  // raw value (scaled by the decimals)
    std::uint32_t min = 0;
    std::uint32_t max = 0;
    int decimals = 0;
    int unit = 0;  // unit code of the attribute byte
    bool allow8888 = false;
    bool allow9999 = false;

    [[nodiscard]] bool Accepts(std::uint32_t raw) const;
    [[nodiscard]] int Attribute() const { return (decimals << 5) | (unit & 0x1F); }
};

struct StationModel {
    std::string name;
    int modelCode = 0;     // series code
    int capacityCode = 0;  // kW x 100
    int voltageClass = 2;
    std::array<std::string, 3> options{"    ", "    ", "    "};
    std::string version = "0120";
    char subNumber = 'A';
    char region = '2';
    std::string typeCode;            // the regional type of the model file
    std::uint32_t ratedCurrent = 0;  // A x 100
    std::vector<ParamSpec> params;

    struct Rating {
        int capacityCode = 0;            // kW x 100
        std::uint32_t ratedCurrent = 0;  // A x 100
    };
    std::vector<Rating> ratings;  // the capacities the model comes in

    [[nodiscard]] const ParamSpec* Find(int number) const;
};

// The built-in models: one of each series the tests and the demonstration need.
[[nodiscard]] const std::vector<StationModel>& BuiltinModels();

// The model of that name (case-insensitive), else null.
[[nodiscard]] const StationModel* FindModel(const std::vector<StationModel>& models, const std::string& name);

// A value as the raw number the drive sends with that many decimals (9999 and 8888
// as their special codes; below 0 as 0).
[[nodiscard]] std::uint32_t RawValue(double value, int decimals);

}  // namespace drivesim
