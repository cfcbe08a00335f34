/*
 * Turns one station's basic-settings answers into values for single parameters. FindParamRule
 * looks a parameter number up in kDispatch and gives back a rule function if the series is
 * admitted; that function is then called with the filled RuleInputs and the same number, which
 * rules shared by several parameters use to tell them apart. The rules keep no state between
 * calls, so their order doesn't matter. An empty result means the answers give no value, while an
 * unreadable number or a zero divisor leaves as a thrown RuleError.
 */
#include "app/params/BasicRules.h"

#include "app/core/FileErrors.h"
#include "app/core/ModelFiles.h"
#include "modelfile/CommaItems.h"

namespace {

// Code-type answers are unset at 255, unlike the float answers, which are unset at -1.
constexpr std::uint8_t kUnanswered = 255;
// Compared with >, so exactly 55 kW is not yet large.
constexpr float kLargeDrive = 55.0f;  // kW
// Compared with <=, so exactly 1.5 kW still counts as small.
constexpr float kSmallDrive = 1.5f;   // kW
constexpr int kModelCodeP3 = 37;      // the model code whose Pr.20 is a speed

// Typed as RuleValue so that it can stand beside another RuleValue in a conditional expression.
const RuleValue kNone = std::nullopt;

// A text used as a number; a text that is not one is a type mismatch.
double AsNumber(const QString& text)
{
    // Blank text is caught before parsing, so an empty setting ends in the same type mismatch as
    // an unreadable one.
    const std::optional<double> n = text.trimmed().isEmpty() ? std::nullopt : WholeNumber(text.toStdString());
    if (!n) {
        throw RuleError{kErrTypeMismatch, ErrorDescription(kErrTypeMismatch)};
    }
    return *n;
}

// Parsed only when a rule asks for it, so a non-numeric factory setting throws only in the
// branches that fall back on it.
double F(const RuleInputs& in)
{
    return AsNumber(in.FactoryText);
}

double Divide(double a, double b)
{
    // Floating-point division by zero would quietly give infinity or NaN, which would then pass on
    // as a value; a MaxSpeed or pole count of 0 ends here instead.
    if (b == 0.0) {
        throw RuleError{kErrDivisionByZero, ErrorDescription(kErrDivisionByZero)};
    }
    return a / b;
}

// An IPM motor gives false even with ControlMethod 0, so the rules send it down their other
// branch.
bool VfWithoutIpm(const RuleInputs& in)
{
    return in.Basic.ControlMethod == 0 && !in.Ipm;
}

bool IsOneOf(int v, std::initializer_list<int> set)
{
    for (int s : set) {
        if (v == s) {
            return true;
        }
    }
    return false;
}

// For these series CalcPr71 works as if ControlMethod were 0, whatever was answered.
bool AutoTorqueBoostSeries(int series)
{
    return series == kSeriesN3 || series == kSeriesM3J;
}

// A Single answer, none while unanswered.
RuleValue Answer(float value)
{
    // -1 is exact in a float, so the comparison is reliable; 0 passes as a real answer.
    return value == -1.0f ? kNone : RuleValue(value);
}

// Pr.71 for ApplyMotor 0 and vector control.
RuleValue Pr71TableA(const RuleInputs& in, bool longCable)
{
    const bool small = in.Capacity <= kSmallDrive;
    const bool fourPole = in.Basic.MotorPoles == 4;
    // At 0.75 kW with 4 poles, series M4 gives 20 for any cable; elsewhere a long cable gives 23,
    // and a shorter one 0 on L3 or 20 on the rest.
    if (small && fourPole) {
        if (in.Series == kSeriesM4) {
            return 20;
        }
        if (longCable) {
            return 23;
        }
        return in.Series == kSeriesL3 ? 0 : 20;
    }
    if (small) {
        return 0;
    }
    return longCable && in.Series != kSeriesM4 ? 3 : 0;
}

// Pr.71 for ApplyMotor 1 and vector control.
RuleValue Pr71TableB(const RuleInputs& in, bool longCable)
{
    if (in.Series == kSeriesM4) {
        return 1;
    }
    // With a long cable, 0.75 kW and 2 poles is still plain, but 0.75 kW with 4 poles, or 2.2 kW
    // with any pole count, goes on to 13.
    const bool plain = (in.Capacity <= kSmallDrive && in.Basic.MotorPoles != 4) || !longCable;
    if (plain) {
        return in.Series == kSeriesP3 ? 10 : 1;
    }
    return 13;
}

bool EncoderVector(const RuleInputs& in)
{
    return in.Basic.ControlMethod == 1 && !in.Ipm && in.Sensor.Motor == 0;
}

// The initializer_list members only refer to their arrays. Those last as long as the
// namespace-scope table; a Dispatch built in a function and returned would be left with dangling
// lists.
struct Dispatch {
    std::initializer_list<int> Params;
    ParamRule Rule;
    std::initializer_list<int> Only;    // empty: every series
    std::initializer_list<int> Except;  // series left out
};

// Each parameter number stands in one row only. Pr.21 and Pr.156 share a rule but need separate
// rows because their series limits differ.
const Dispatch kDispatch[] = {
    {{0}, CalcPr0, {}, {}},
    {{3}, CalcPr3, {}, {}},
    {{7, 8}, CalcPr7Pr8, {}, {}},
    {{9}, CalcPr9, {}, {}},
    {{13}, CalcPr13, {}, {}},
    {{14}, CalcPr14, {}, {kSeriesP3}},
    {{19}, CalcPr19, {kSeriesM4}, {}},
    {{21}, CalcPr21Pr156, {kSeriesN3, kSeriesM3J}, {}},
    {{156}, CalcPr21Pr156, {}, {}},
    {{30, 70}, CalcPr30Pr70, {}, {kSeriesN3, kSeriesM3J}},
    {{71}, CalcPr71, {}, {}},
    {{78}, CalcPr78, {}, {}},
    {{80, 81, 83, 84}, CalcPr80To84, {}, {kSeriesN3, kSeriesM3J}},
    {{96}, CalcPr96, {}, {kSeriesN3, kSeriesM3J}},
    {{98}, CalcPr98, {kSeriesN3, kSeriesM3J}, {}},
    {{560, 561}, CalcPr560Pr561, {kSeriesN3}, {}},
    {{800}, CalcPr800, {kSeriesP3}, {}},
    {{851}, CalcPr851, {kSeriesP3}, {}},
    {{852}, CalcPr852, {kSeriesP3}, {}},
};

}  // namespace

bool IsIpmMotor(int series, const BasicSetting& basic)
{
    return series == kSeriesP3 && (basic.ApplyMotor == 5 || basic.ApplyMotor == 6);
}

ParamRule FindParamRule(int paramNo, int series)
{
    for (const Dispatch& d : kDispatch) {
        if (!IsOneOf(paramNo, d.Params)) {
            continue;
        }
        const bool runs = (d.Only.size() == 0 || IsOneOf(series, d.Only)) && !IsOneOf(series, d.Except);
        // The search ends at the first row holding the number, even when the series is refused. A
        // second row for the same number would never be reached, so series limits belong in the
        // existing row.
        return runs ? d.Rule : nullptr;
    }
    return nullptr;
}

RuleValue CalcPr0(const RuleInputs& in, int)
{
    const int motor = in.Basic.ApplyMotor;
    if (!VfWithoutIpm(in)) {
        // Control method 1 takes the capacity-dependent setting unscaled; anything else that gets
        // here has no value.
        return in.Basic.ControlMethod == 1 ? RuleValue(AsNumber(in.CapacityPr0)) : kNone;
    }
    // Boost factor by cable length (rows) and motor kind (columns 0/2, 1/3, 4, 5/6).
    static constexpr double kFactor[3][4] = {
        {0.5, 1.0 / 3.0, 1.0 / 3.0, 1.0}, {1.0, 2.0 / 3.0, 2.0 / 3.0, 1.0}, {1.5, 1.0, 1.0, 1.0}};
    int column = -1;
    if (motor == 0 || motor == 2) {
        column = 0;
    } else if (motor == 1 || motor == 3) {
        column = 1;
    } else if (motor == 4) {
        column = 2;
    } else if (motor == 5 || motor == 6) {
        column = 3;
    }
    const int row = in.Basic.WiringLength;
    // Keeps the table index in range: a cable answer of 255 or a motor code outside 0 to 6 stops
    // here.
    if (column < 0 || row > 2) {
        return kNone;
    }
    // With a setting of 6, motor 1 and cable row 0 give 6 × 1/3 = 2, while motor 0 and row 2 give
    // 6 × 1.5 = 9.
    return AsNumber(in.CapacityPr0) * kFactor[row][column];
}

RuleValue CalcPr3(const RuleInputs& in, int)
{
    return Answer(in.Basic.RatedFrequency);
}

RuleValue CalcPr7Pr8(const RuleInputs& in, int paramNo)
{
    const BasicSetting& b = in.Basic;
    // Either time missing withholds both parameters, although each uses only its own.
    if (b.AccelTime == -1.0f || b.DecelTime == -1.0f) {
        return kNone;
    }
    const double t = paramNo == 8 ? b.DecelTime : b.AccelTime;
    double f20 = 60.0;
    // A present Pr.20 wins; -1 counts as no value and leads to the model's fallback.
    if (in.Pr20 && *in.Pr20 != -1.0f) {
        f20 = *in.Pr20;
    } else if (in.ModelCode == kModelCodeP3) {
        f20 = in.TypeCode == QLatin1String("NA") ? 1800.0 : 1500.0;
    }
    if (in.ModelCode == kModelCodeP3) {
        // Here Pr.20 is already a speed, so the time is scaled directly: 5 s, 1800 and a MaxSpeed
        // of 1500 give 6 s.
        return Divide(t * f20, b.MaxSpeed);
    }
    // 120 × frequency / poles turns Pr.20 into a speed first: 5 s, 60 Hz, 4 poles and a MaxSpeed
    // of 1500 give 36000 / 6000 = 6 s.
    return Divide(t * 120.0 * f20, static_cast<double>(b.MotorPoles) * b.MaxSpeed);
}

RuleValue CalcPr9(const RuleInputs& in, int)
{
    const BasicSetting& b = in.Basic;
    if (b.RatedFrequency == 50.0f) {
        return static_cast<double>(b.RatedCurrent);
    }
    if (b.RatedFrequency == 60.0f) {
        // At 60 Hz motors 0 and 2 get 10 % more, so 10 A becomes 11 A; the others keep the rated
        // current.
        const bool ownInduction = b.ApplyMotor == 0 || b.ApplyMotor == 2;
        return ownInduction ? b.RatedCurrent * 1.1 : static_cast<double>(b.RatedCurrent);
    }
    return kNone;
}

RuleValue CalcPr13(const RuleInputs& in, int)
{
    const BasicSetting& b = in.Basic;
    if (b.ControlMethod == 0 && b.Application == 2) {
        if (in.Series != kSeriesP3) {
            return 5;
        }
        // The speeds match 120 × 5 / poles, the counterpart of the 5 above: 300 for 2 poles, 150
        // for 4. The 100 fits 6 poles and serves every other count.
        return b.MotorPoles == 2 ? 300 : b.MotorPoles == 4 ? 150 : 100;
    }
    if (b.Application == kUnanswered || b.ControlMethod == kUnanswered) {
        return kNone;
    }
    return F(in);
}

RuleValue CalcPr14(const RuleInputs& in, int)
{
    if (in.Basic.Application == 3) {
        return 1;
    }
    return in.Basic.Application == kUnanswered ? kNone : RuleValue(F(in));
}

RuleValue CalcPr19(const RuleInputs& in, int)
{
    return in.Basic.ControlMethod == 1 ? RuleValue(in.Basic.RatedVoltage) : kNone;
}

// Both parameters get the same value, so the number is ignored; an application outside 0 to 3
// gives none.
RuleValue CalcPr21Pr156(const RuleInputs& in, int)
{
    const int a = in.Basic.Application;
    if (a == 0 || a == 2) {
        return 100;
    }
    return a == 1 || a == 3 ? RuleValue(F(in)) : kNone;
}

// Brake 1 gives Pr.30 = 1 and Pr.70 = 10 at any capacity. Brake 2 counts only above 55 kW: at 75
// kW it gives 1 and 10, at 30 kW the factory setting for Pr.30 and nothing for Pr.70.
RuleValue CalcPr30Pr70(const RuleInputs& in, int paramNo)
{
    const int brake = in.Basic.BrakeUnit;
    const bool large = in.Capacity > kLargeDrive;
    if (paramNo == 70) {
        if (brake == 1) {
            return 10;
        }
        if (!large) {
            return kNone;
        }
        return brake == 2 ? RuleValue(10) : brake == 3 ? RuleValue(0) : kNone;
    }
    if (brake == 1) {
        return 1;
    }
    if (brake == kUnanswered) {
        return kNone;
    }
    return brake != 0 && large ? RuleValue(1) : RuleValue(F(in));
}

RuleValue CalcPr71(const RuleInputs& in, int)
{
    const int cm = AutoTorqueBoostSeries(in.Series) ? 0 : in.Basic.ControlMethod;
    const bool longCable = cm == 1 && in.Basic.WiringLength == 2;
    // Motors 4 to 6 are settled before the control method is checked, so they get a value even
    // when that is unanswered.
    switch (in.Basic.ApplyMotor) {
    case 4:
        return 30;
    case 5:
        return 40;
    case 6:
        return 50;
    default:
        break;
    }
    if (cm != 0 && cm != 1) {
        return kNone;
    }
    switch (in.Basic.ApplyMotor) {
    case 0:
        if (cm == 0) {
            return in.Series == kSeriesP3 ? RuleValue(0) : RuleValue(F(in));
        }
        return Pr71TableA(in, longCable);
    case 1:
        if (cm == 0) {
            return in.Series == kSeriesP3 ? 10 : 1;
        }
        return Pr71TableB(in, longCable);
    case 2:
        if (cm == 0) {
            return F(in);
        }
        return in.Series == kSeriesM4 ? 0 : 3;
    case 3:
        if (cm == 0) {
            return F(in);
        }
        return in.Series == kSeriesM4 ? 1 : 13;
    default:
        return kNone;
    }
}

RuleValue CalcPr78(const RuleInputs& in, int)
{
    switch (in.Basic.Rotation) {
    case 0:
        return F(in);
    case 1:
        return 1;
    case 2:
        return 2;
    default:
        return kNone;
    }
}

RuleValue CalcPr80To84(const RuleInputs& in, int paramNo)
{
    const BasicSetting& b = in.Basic;
    // When true, Pr.80 and Pr.81 go back to their factory settings, while Pr.83 and Pr.84 get no
    // value.
    const bool vf = VfWithoutIpm(in);
    switch (paramNo) {
    case 80:
        return vf ? RuleValue(F(in)) : Answer(b.MotorCapacity);
    case 81:
        if (vf) {
            return F(in);
        }
        return b.ControlMethod != 1 && b.MotorPoles == kUnanswered ? kNone : RuleValue(b.MotorPoles);
    case 83:
        return vf ? kNone : Answer(b.RatedVoltage);
    case 84:
        return vf ? kNone : Answer(b.RatedFrequency);
    default:
        return kNone;
    }
}

RuleValue CalcPr96(const RuleInputs& in, int)
{
    const BasicSetting& b = in.Basic;
    if (b.ControlMethod == 0) {
        return F(in);
    }
    if (b.ControlMethod != 1) {
        return kNone;
    }
    // The longest cable decides alone, before the motor is looked at; motors 4 to 6 get a value
    // only through this branch or ControlMethod 0.
    if (b.WiringLength == 2) {
        return 1;
    }
    if (b.WiringLength != 0 && b.WiringLength != 1) {
        return kNone;
    }
    if (b.ApplyMotor == 0 || b.ApplyMotor == 1) {
        return F(in);
    }
    return b.ApplyMotor == 2 || b.ApplyMotor == 3 ? RuleValue(1) : kNone;
}

RuleValue CalcPr98(const RuleInputs& in, int)
{
    if (in.Basic.WiringLength == 2 || in.Basic.ControlMethod == 0) {
        return F(in);
    }
    return static_cast<double>(in.Basic.MotorCapacity);
}

// Like CalcPr30Pr70 but without a capacity test; brake 1 gives 1 for Pr.560 and 10 for Pr.561.
RuleValue CalcPr560Pr561(const RuleInputs& in, int paramNo)
{
    const int brake = in.Basic.BrakeUnit;
    if (paramNo == 561) {
        return brake == 1 ? RuleValue(10) : kNone;
    }
    if (brake == 1) {
        return 1;
    }
    return brake == kUnanswered ? kNone : RuleValue(F(in));
}

RuleValue CalcPr800(const RuleInputs& in, int)
{
    if (VfWithoutIpm(in)) {
        return 20;
    }
    // Tested before the sensor answers, which therefore have no effect for an IPM motor.
    if (in.Ipm) {
        return 0;
    }
    switch (in.Sensor.Motor) {
    case 0: {
        const int control = in.Sensor.Control;
        return control == 1 ? 1 : control == 2 ? 3 : 0;
    }
    case 1:
        return in.Sensor.Control == 1 ? 11 : 10;
    case kUnanswered:
        return kNone;
    default:
        return 0;
    }
}

RuleValue CalcPr851(const RuleInputs& in, int)
{
    if (!EncoderVector(in)) {
        return kNone;
    }
    // Unanswered pulses (-1) fall back on the factory setting instead of giving no value.
    return in.Sensor.Pulses == -1 ? RuleValue(F(in)) : RuleValue(in.Sensor.Pulses);
}

RuleValue CalcPr852(const RuleInputs& in, int)
{
    if (!EncoderVector(in)) {
        return kNone;
    }
    // The parameter counts the other way round from the answer: direction 0 becomes 1 and 1
    // becomes 0.
    switch (in.Sensor.Direction) {
    case 0:
        return 1;
    case 1:
        return 0;
    default:
        return F(in);
    }
}
