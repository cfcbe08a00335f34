// One parameter definition of a drive model as the parameter windows use it: the
// numbers of a [Paramater] record read as numbers, the factory setting as display
// text, and the setting ranges and read conditions of the record.
#pragma once

#include "modelfile/ParamRecord.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// Min to Max when Min is below Max, else the single value Min.
using ParamRange = SettingRange;
// Kind "MODE", "OP" or a parameter number; Flags bit 0 must hold, bit 1 range to Extra.
struct ParamCondition {
    QString Kind;
    std::uint8_t Flags = 0;
    QString Value;
    QString Extra;
};

struct ParamDef {
    std::int16_t CondCount = 0;
    std::int16_t HelpId = 0;
    std::int16_t ParamNo = 0;
    QString Name;
    QString Unit;
    std::array<float, 3> Increment{};  // -1: the increment does not exist
    QString FactoryText;
    std::int16_t FunctionMask = 0;  // bit i: listed on functional-list tab i
    std::uint8_t RangeCheck = 0;    // non-zero: not range-checked
    std::int16_t RangeCount = 0;
    std::vector<ParamRange> Ranges;          // RangeCount + 1 elements
    std::vector<ParamCondition> Conditions;  // CondCount elements
};
