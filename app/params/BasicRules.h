// The rules that turn the basic-settings answers of a station into parameter
// values: one rule per parameter or small group of parameters, chosen by parameter
// number and series. A rule gives a value or none; a failure inside a rule (a
// factory setting that is not a number, a division by zero) is thrown as RuleError.
#pragma once

#include "app/core/StationRecords.h"

#include <QString>

#include <optional>

// Everything a rule reads of the station.
struct RuleInputs {
    BasicSetting Basic;
    SensorSetting Sensor;
    float Capacity = -1.0f;  // kW
    int Series = 0;
    bool Ipm = false;           // series 37 with an IPM motor (ApplyMotor 5 or 6)
    QString FactoryText;        // F: the parameter's factory setting
    QString CapacityPr0;        // B: the capacity-dependent factory setting of Pr.0
    std::optional<float> Pr20;  // present value of Pr.20 when the station has it
    int ModelCode = 0;
    QString TypeCode;
};

// A run-time failure inside a rule.
struct RuleError {
    int Number = 0;
    QString Description;
};

using RuleValue = std::optional<double>;
using ParamRule = RuleValue (*)(const RuleInputs& in, int paramNo);

// True for series 37 with ApplyMotor 5 or 6.
[[nodiscard]] bool IsIpmMotor(int series, const BasicSetting& basic);

// The rule of `paramNo` for `series`; nullptr when the parameter has none there.
[[nodiscard]] ParamRule FindParamRule(int paramNo, int series);

[[nodiscard]] RuleValue CalcPr0(const RuleInputs& in, int paramNo);
[[nodiscard]] RuleValue CalcPr3(const RuleInputs& in, int paramNo);
[[nodiscard]] RuleValue CalcPr7Pr8(const RuleInputs& in, int paramNo);
[[nodiscard]] RuleValue CalcPr9(const RuleInputs& in, int paramNo);
[[nodiscard]] RuleValue CalcPr13(const RuleInputs& in, int paramNo);
[[nodiscard]] RuleValue CalcPr14(const RuleInputs& in, int paramNo);
[[nodiscard]] RuleValue CalcPr19(const RuleInputs& in, int paramNo);
[[nodiscard]] RuleValue CalcPr21Pr156(const RuleInputs& in, int paramNo);
[[nodiscard]] RuleValue CalcPr30Pr70(const RuleInputs& in, int paramNo);
[[nodiscard]] RuleValue CalcPr71(const RuleInputs& in, int paramNo);
[[nodiscard]] RuleValue CalcPr78(const RuleInputs& in, int paramNo);
[[nodiscard]] RuleValue CalcPr80To84(const RuleInputs& in, int paramNo);
[[nodiscard]] RuleValue CalcPr96(const RuleInputs& in, int paramNo);
[[nodiscard]] RuleValue CalcPr98(const RuleInputs& in, int paramNo);
[[nodiscard]] RuleValue CalcPr560Pr561(const RuleInputs& in, int paramNo);
[[nodiscard]] RuleValue CalcPr800(const RuleInputs& in, int paramNo);
[[nodiscard]] RuleValue CalcPr851(const RuleInputs& in, int paramNo);
[[nodiscard]] RuleValue CalcPr852(const RuleInputs& in, int paramNo);
