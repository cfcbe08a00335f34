// The records of the system data: a station-table entry and the table, and the
// PC-side record of one station (parameter values, lists, programmed-operation
// steps, basic-settings and sensor answers).
#pragma once

#include "app/core/FixedText.h"

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int kStationCount = 32;
inline constexpr float kNoValue = -1.0f;
inline constexpr float kNoExtraValue = -32768.0f;  // further values of parameters 900 to 929

struct StationInfo {
    FixedText<16> ModelName;  // blank: station not configured
    std::array<FixedText<16>, 3> OptionName;
    float Capacity = -1.0f;  // kW
    std::int16_t ParamCount = -1;
    FixedText<8> SwVersion;
};

struct SystemHeader {
    FixedText<64> Comment;
    FixedText<8> HeaderTag;
    std::array<StationInfo, kStationCount> Station;
};

struct ProgramStep {
    std::uint8_t Direction = 255;  // 0 stop, 1 forward, 2 reverse
    float Frequency = -1.0f;
    std::int16_t TimeInt = -1;
    std::int16_t TimeDec = -1;
};

struct ParamValue {
    std::int16_t ParamNo = 0;
    float Present = 0.0f;
    float Updated = 0.0f;
};

struct ParamExtra {
    std::int16_t ParamNo = 0;
    std::array<float, 30> Value{};  // slots 2k / 2k + 1: present / updated of setting k + 2
};

struct BasicSetting {
    std::uint8_t ApplyMotor = 255;
    float MotorCapacity = -1.0f;
    std::uint8_t MotorPoles = 255;
    float RatedFrequency = -1.0f;
    float RatedCurrent = -1.0f;
    float RatedVoltage = -1.0f;
    std::uint8_t ControlMethod = 255;
    std::int16_t MaxSpeed = -1;
    float AccelTime = -1.0f;
    float DecelTime = -1.0f;
    std::uint8_t BrakeUnit = 255;
    std::uint8_t Application = 255;
    std::uint8_t Rotation = 255;
    std::uint8_t WiringLength = 255;
};

struct SensorSetting {
    std::uint8_t Motor = 255;
    std::int16_t Pulses = -1;
    std::uint8_t Direction = 255;
    std::uint8_t PulseType = 255;
    std::uint8_t Control = 255;
};

struct StationData {
    std::array<std::int16_t, 32> Kobetu1{};
    std::array<std::int16_t, 32> Kobetu2{};
    std::array<std::int16_t, 16> UserInitPresent{};
    std::array<std::int16_t, 16> UserInitUpdated{};
    std::array<ProgramStep, 30> ProgramPresent;
    std::array<ProgramStep, 30> ProgramUpdated;
    std::vector<ParamValue> Values;
    BasicSetting Basic;
    SensorSetting Sensor;
    std::vector<ParamExtra> ExtraValues;
};
