// The [Inverter] section of a model definition file: the machine information of the
// model, as the file's texts and as the numbers the programs take from them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MachineInfo {
    std::string Name;
    std::string TypeCode;
    std::string VCapacity;
    std::string Code;
    std::vector<std::string> Capacity;
    std::vector<std::string> ICapacity;
    std::vector<std::string> Option;
    std::int16_t Paramater = 0;
    std::string SoftWareVersion;

    // The texts read as numbers: capacities (kW) and rated currents by their leading
    // number; the voltage class and the hexadecimal model code nullopt when the text
    // is not a number that fits an Integer (an empty text reads 0).
    std::vector<double> CapacityKw;
    std::vector<double> RatedCurrent;
    std::optional<std::int16_t> VoltageClass = 0;
    std::optional<std::int16_t> ModelCode = 0;
};

// Fills `info` from the [Inverter] section of the file's bytes (keys read the way the
// private-profile functions read them, values cut to 127 bytes, then decoded from
// `codePage`). A missing Name stops at once and leaves `info` untouched; other missing
// keys keep their fields (TypeCode becomes empty). False with a description (and
// `info` untouched) when Paramater is not a 16-bit number or is negative.
[[nodiscard]] bool ReadMachineInfo(std::string_view bytes, int codePage, MachineInfo& info, std::string& error);
