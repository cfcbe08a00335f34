/*
 * Calls the parameter rules directly with hand-made inputs and compares the results with tables.
 * Base builds the inputs, and small helpers return functions that fill in one group of answers
 * each. One parameterized test checks the value or its absence, a second checks which rule a
 * parameter number and series select, and a third checks the error thrown for unusable input. The
 * rows need no station, model file or shared state, so they can run in any order.
 */
#include "app/params/BasicRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr int kNone = -999;  // expected: the rule gives no value

// Inputs with every answer unanswered, series `series`, capacity 3.7 kW, F = 7.
RuleInputs Base(int series, std::function<void(RuleInputs&)> edit = {})
{
    RuleInputs in;
    in.Series = series;
    in.Capacity = 3.7f;
    // The factory text is 7, so a 7 in the tables below shows that the rule fell back to the
    // factory value.
    in.FactoryText = QStringLiteral("7");
    // Differs from the factory text, so that Pr.0 falling back to its capacity default gives 6 and
    // not 7.
    in.CapacityPr0 = QStringLiteral("6");
    in.ModelCode = series;
    // Runs after the defaults, so an edit can replace the capacity or the texts as well as the
    // answers.
    if (edit) {
        edit(in);
    }
    // Worked out after the edit because it depends on the motor answer. Motors 5 and 6 on series
    // 37 count as IPM; motor 5 on series 245 does not. Set any earlier, it would be based on the
    // unanswered motor.
    in.Ipm = IsIpmMotor(in.Series, in.Basic);
    return in;
}

// One row of a value table. The parameter number is kept beside the rule because one function can
// serve several numbers, such as CalcPr80To84, and chooses its result by the number passed in.
struct RuleCase {
    const char* label;
    ParamRule rule;
    int paramNo;
    RuleInputs in;
    double expected;  // kNone: no value
};

// GoogleTest finds this by argument lookup and prints the label for a row. Without it the row
// would be printed as raw bytes, which include pointers.
void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.label;
}

// All the value tables below are instantiated on this one fixture; the prefix of each suite tells
// them apart in the test names.
class RuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleTest, GivesTheTabledValue)
{
    const RuleCase& c = GetParam();
    const RuleValue v = c.rule(c.in, c.paramNo);
    // The exact comparison of doubles is sound here, as -999 is stored and compared without
    // rounding. A rule that has nothing to say must return an empty value, not 0 or -1, since 0 is
    // a real result in several rows.
    if (c.expected == kNone) {
        EXPECT_FALSE(v.has_value()) << c.label << " gave " << v.value_or(0);
    } else {
        // ASSERT leaves the test at this point, so the empty value is not dereferenced below.
        ASSERT_TRUE(v.has_value()) << c.label;
        // The tolerance is tighter than the error of a float. 3.7f widened to double is about
        // 3.70000005, so a row expecting 3.7f has to be written with the suffix; a plain 3.7 would
        // be off by about 5e-8 and fail.
        EXPECT_NEAR(*v, c.expected, 1e-9) << c.label;
    }
}

// Returns an edit for Base that sets the three answers Pr.0 depends on. The numbers are captured
// by value, so the edit can outlive this call. By the row labels control 0 is V/F and 1 is vector,
// and a higher wiring number is a longer cable. 255 stands for an unanswered question.
auto Motor(int applyMotor, int control, int wiring)
{
    return [=](RuleInputs& in) {
        in.Basic.ApplyMotor = static_cast<std::uint8_t>(applyMotor);
        in.Basic.ControlMethod = static_cast<std::uint8_t>(control);
        in.Basic.WiringLength = static_cast<std::uint8_t>(wiring);
    };
}

// Under V/F the result grows with the cable: motors 0 and 2 follow 3, 6, 9 for wiring 0, 1, 2, and
// motors 1, 3 and 4 follow 2, 4, 6. So motor 0 with wiring 2 gives 9, and motor 1 with the same
// cable gives 6. Vector control takes the capacity default 6 whatever the cable. An IPM motor
// under V/F gives no value, but motor 5 outside series 37 is not IPM and gets the default. An
// unknown motor, cable or control gives none.
INSTANTIATE_TEST_SUITE_P(Pr0, RuleTest,
                         ::testing::Values(RuleCase{"vf wl0 m0", CalcPr0, 0, Base(245, Motor(0, 0, 0)), 3},
                                           RuleCase{"vf wl0 m2", CalcPr0, 0, Base(245, Motor(2, 0, 0)), 3},
                                           RuleCase{"vf wl0 m1", CalcPr0, 0, Base(245, Motor(1, 0, 0)), 2},
                                           RuleCase{"vf wl0 m4", CalcPr0, 0, Base(37, Motor(4, 0, 0)), 2},
                                           RuleCase{"vf wl1 m0", CalcPr0, 0, Base(245, Motor(0, 0, 1)), 6},
                                           RuleCase{"vf wl1 m3", CalcPr0, 0, Base(245, Motor(3, 0, 1)), 4},
                                           RuleCase{"vf wl1 m4", CalcPr0, 0, Base(37, Motor(4, 0, 1)), 4},
                                           RuleCase{"vf wl2 m0", CalcPr0, 0, Base(245, Motor(0, 0, 2)), 9},
                                           RuleCase{"vf wl2 m1", CalcPr0, 0, Base(245, Motor(1, 0, 2)), 6},
                                           RuleCase{"vf wl2 m4", CalcPr0, 0, Base(37, Motor(4, 0, 2)), 6},
                                           RuleCase{"vf wl other", CalcPr0, 0, Base(245, Motor(0, 0, 255)), kNone},
                                           RuleCase{"vf motor other", CalcPr0, 0, Base(245, Motor(255, 0, 1)), kNone},
                                           RuleCase{"vf m5 not series 37", CalcPr0, 0, Base(245, Motor(5, 0, 0)), 6},
                                           RuleCase{"ipm vf", CalcPr0, 0, Base(37, Motor(5, 0, 0)), kNone},
                                           RuleCase{"ipm vector", CalcPr0, 0, Base(37, Motor(6, 1, 0)), 6},
                                           RuleCase{"vector", CalcPr0, 0, Base(245, Motor(0, 1, 2)), 6},
                                           RuleCase{"control unanswered", CalcPr0, 0, Base(245, Motor(0, 255, 0)),
                                                    kNone}));

// Pr.3 passes the rated frequency on. Pr.9 starts from the rated current: at 50 Hz it is used
// unchanged, and at 60 Hz it is raised by 10 % except for the constant torque motor. For 10 A that
// makes 10, 11 and 10 in the rows below.
INSTANTIATE_TEST_SUITE_P(Pr3Pr9, RuleTest,
                         ::testing::Values(RuleCase{"Pr3 unanswered", CalcPr3, 3, Base(245), kNone},
                                           RuleCase{"Pr3 50", CalcPr3, 3,
                                                    Base(245, [](RuleInputs& in) { in.Basic.RatedFrequency = 50; }),
                                                    50},
                                           RuleCase{"Pr9 50", CalcPr9, 9,
                                                    Base(245,
                                                         [](RuleInputs& in) {
                                                             // At 50 Hz motor 0 gets the plain current; the same
                                                             // motor at 60 Hz would get 11 A.
                                                             in.Basic.RatedFrequency = 50;
                                                             in.Basic.RatedCurrent = 10;
                                                             in.Basic.ApplyMotor = 0;
                                                         }),
                                                    10},
                                           RuleCase{"Pr9 60 own induction", CalcPr9, 9,
                                                    Base(245,
                                                         [](RuleInputs& in) {
                                                             // Motor 2 gets the same 10 % as motor 0: 10 x 1.1 =
                                                             // 11.
                                                             in.Basic.RatedFrequency = 60;
                                                             in.Basic.RatedCurrent = 10;
                                                             in.Basic.ApplyMotor = 2;
                                                         }),
                                                    11},
                                           RuleCase{"Pr9 60 constant torque", CalcPr9, 9,
                                                    Base(245,
                                                         [](RuleInputs& in) {
                                                             // Motor 1 is the exception at 60 Hz and keeps its 10
                                                             // A.
                                                             in.Basic.RatedFrequency = 60;
                                                             in.Basic.RatedCurrent = 10;
                                                             in.Basic.ApplyMotor = 1;
                                                         }),
                                                    10},
                                           RuleCase{"Pr9 55", CalcPr9, 9,
                                                    Base(245,
                                                         [](RuleInputs& in) {
                                                             // A frequency that is neither 50 nor 60 Hz gives no
                                                             // value, even though the current is known.
                                                             in.Basic.RatedFrequency = 55;
                                                             in.Basic.RatedCurrent = 10;
                                                         }),
                                                    kNone}));

// Returns an edit with the answers that the two time rules use. A time of -1 means unanswered.
// Speed and poles together form the divisor, so 0 for either one is used further down to provoke
// the division error.
auto Times(float accel, float decel, int maxSpeed, int poles)
{
    return [=](RuleInputs& in) {
        in.Basic.AccelTime = accel;
        in.Basic.DecelTime = decel;
        in.Basic.MaxSpeed = static_cast<std::int16_t>(maxSpeed);
        in.Basic.MotorPoles = static_cast<std::uint8_t>(poles);
    };
}

// Changes a finished set of inputs, so it is wrapped around Base and not passed to it; Ipm stays
// as Base left it. A missing Pr.20 is an empty optional, while -1 is a Pr.20 that exists without a
// value. ModelCode is given separately because the time rules choose their formula by it.
RuleInputs WithPr20(RuleInputs in, std::optional<float> pr20, int modelCode, const char* type = "")
{
    in.Pr20 = pr20;
    in.ModelCode = modelCode;
    in.TypeCode = QString::fromLatin1(type);
    return in;
}

// The usual result is time x 120 x Pr.20 / (poles x speed), for example 5 x 120 x 60 / (4 x 1800)
// = 5. Without a usable Pr.20 the rule takes 60. Model 37 works in r/min and leaves the poles out:
// time x reference / speed, so 6 x 1500 / 1800 = 5 and, with Pr.20 at 1500, 4 x 1500 / 1000 = 6.
// Its default reference is 1800 for type NA and 1500 for the other type tried. One unanswered time
// also blocks the other parameter, which the last two rows show crosswise.
INSTANTIATE_TEST_SUITE_P(
    Pr7Pr8, RuleTest,
    ::testing::Values(
        RuleCase{"accel 5 s, 1800 r/min, 4 poles, Pr20 60", CalcPr7Pr8, 7,
                 WithPr20(Base(245, Times(5, 10, 1800, 4)), 60.0f, 245), 5},
        RuleCase{"decel uses DecelTime", CalcPr7Pr8, 8, WithPr20(Base(245, Times(5, 10, 1800, 4)), 60.0f, 245), 10},
        RuleCase{"Pr20 missing: 60", CalcPr7Pr8, 7, WithPr20(Base(245, Times(5, 10, 1800, 4)), std::nullopt, 245), 5},
        RuleCase{"Pr20 no value: 60", CalcPr7Pr8, 7, WithPr20(Base(245, Times(5, 10, 1800, 4)), -1.0f, 245), 5},
        RuleCase{"model 37 NA: 1800", CalcPr7Pr8, 7, WithPr20(Base(37, Times(5, 10, 1800, 4)), std::nullopt, 37, "NA"),
                 5},
        RuleCase{"model 37 other: 1500", CalcPr7Pr8, 7,
                 WithPr20(Base(37, Times(6, 10, 1800, 4)), std::nullopt, 37, "CH"), 5},
        RuleCase{"model 37 with Pr20", CalcPr7Pr8, 7, WithPr20(Base(37, Times(4, 10, 1000, 4)), 1500.0f, 37), 6},
        RuleCase{"accel unanswered", CalcPr7Pr8, 8, WithPr20(Base(245, Times(-1, 10, 1800, 4)), 60.0f, 245), kNone},
        RuleCase{"decel unanswered", CalcPr7Pr8, 7, WithPr20(Base(245, Times(5, -1, 1800, 4)), 60.0f, 245), kNone}));

// Returns an edit for the application rules. By the labels 0 is horizontal, 1 running, 2 lift and
// 3 fan. The pole count has a default because only the Pr.13 rows for series 37 vary it.
auto App(int application, int control, int poles = 4)
{
    return [=](RuleInputs& in) {
        in.Basic.Application = static_cast<std::uint8_t>(application);
        in.Basic.ControlMethod = static_cast<std::uint8_t>(control);
        in.Basic.MotorPoles = static_cast<std::uint8_t>(poles);
    };
}

// For a lift under V/F series 37 expects a speed in Pr.13, the one that belongs to 5 Hz: 120 x 5 /
// 2 = 300, then 150 for 4 poles and 100 for 6. Series 191 expects 5 itself. A lift under vector
// control and a horizontal load fall back to the factory value. Pr.14 is 1 for a fan.
// CalcPr21Pr156 serves two numbers: the rows for applications 0 and 2 ask for Pr.156 and give 100,
// those for 1 and 3 ask for Pr.21 and give the factory value.
INSTANTIATE_TEST_SUITE_P(
    Application, RuleTest,
    ::testing::Values(RuleCase{"Pr13 37 lift vf 2p", CalcPr13, 13, Base(37, App(2, 0, 2)), 300},
                      RuleCase{"Pr13 37 lift vf 4p", CalcPr13, 13, Base(37, App(2, 0, 4)), 150},
                      RuleCase{"Pr13 37 lift vf 6p", CalcPr13, 13, Base(37, App(2, 0, 6)), 100},
                      RuleCase{"Pr13 other lift vf", CalcPr13, 13, Base(191, App(2, 0, 2)), 5},
                      RuleCase{"Pr13 lift vector", CalcPr13, 13, Base(191, App(2, 1)), 7},
                      RuleCase{"Pr13 unanswered app", CalcPr13, 13, Base(191, App(255, 0)), kNone},
                      RuleCase{"Pr13 unanswered control", CalcPr13, 13, Base(191, App(0, 255)), kNone},
                      RuleCase{"Pr13 horizontal", CalcPr13, 13, Base(191, App(0, 0)), 7},
                      RuleCase{"Pr14 fan", CalcPr14, 14, Base(191, App(3, 0)), 1},
                      RuleCase{"Pr14 lift", CalcPr14, 14, Base(191, App(2, 0)), 7},
                      RuleCase{"Pr14 unanswered", CalcPr14, 14, Base(191, App(255, 0)), kNone},
                      RuleCase{"Pr156 horizontal", CalcPr21Pr156, 156, Base(191, App(0, 0)), 100},
                      RuleCase{"Pr156 lift", CalcPr21Pr156, 156, Base(191, App(2, 0)), 100},
                      RuleCase{"Pr21 running", CalcPr21Pr156, 21, Base(85, App(1, 0)), 7},
                      RuleCase{"Pr21 fan", CalcPr21Pr156, 21, Base(85, App(3, 0)), 7},
                      RuleCase{"Pr156 unanswered", CalcPr21Pr156, 156, Base(191, App(255, 0)), kNone}));

// Sets the capacity together with the brake answer, replacing the 3.7 kW from Base, because units
// and converters count only from a certain size.
auto Brake(int brake, float capacity)
{
    return [=](RuleInputs& in) {
        in.Basic.BrakeUnit = static_cast<std::uint8_t>(brake);
        in.Capacity = capacity;
    };
}

// A resistor (1) counts at any capacity tried: Pr.30 is 1 and Pr.70 is 10 at 3.7 kW as well. A
// brake unit (2) or converter (3) changes the result between 55 and 75 kW; the rows do not fix the
// limit more closely. At 75 kW Pr.70 is 10 for the unit and 0 for the converter, and that 0 is a
// value to be stored, unlike the empty result at 55 kW. Pr.560 and Pr.561 give 1 and 10 for the
// resistor; with a unit Pr.561 is empty.
INSTANTIATE_TEST_SUITE_P(
    Brakes, RuleTest,
    ::testing::Values(RuleCase{"Pr30 none", CalcPr30Pr70, 30, Base(245, Brake(0, 75)), 7},
                      RuleCase{"Pr30 resistor", CalcPr30Pr70, 30, Base(245, Brake(1, 3.7f)), 1},
                      RuleCase{"Pr30 unanswered", CalcPr30Pr70, 30, Base(245, Brake(255, 75)), kNone},
                      RuleCase{"Pr30 unit 55 kW", CalcPr30Pr70, 30, Base(245, Brake(2, 55)), 7},
                      RuleCase{"Pr30 unit 75 kW", CalcPr30Pr70, 30, Base(245, Brake(2, 75)), 1},
                      RuleCase{"Pr30 converter 75 kW", CalcPr30Pr70, 30, Base(245, Brake(3, 75)), 1},
                      RuleCase{"Pr70 resistor small", CalcPr30Pr70, 70, Base(245, Brake(1, 3.7f)), 10},
                      RuleCase{"Pr70 resistor large", CalcPr30Pr70, 70, Base(245, Brake(1, 75)), 10},
                      RuleCase{"Pr70 unit 55 kW", CalcPr30Pr70, 70, Base(245, Brake(2, 55)), kNone},
                      RuleCase{"Pr70 unit 75 kW", CalcPr30Pr70, 70, Base(245, Brake(2, 75)), 10},
                      RuleCase{"Pr70 converter 55 kW", CalcPr30Pr70, 70, Base(245, Brake(3, 55)), kNone},
                      RuleCase{"Pr70 converter 75 kW", CalcPr30Pr70, 70, Base(245, Brake(3, 75)), 0},
                      RuleCase{"Pr70 none", CalcPr30Pr70, 70, Base(245, Brake(0, 75)), kNone},
                      RuleCase{"Pr560 resistor", CalcPr560Pr561, 560, Base(85, Brake(1, 3.7f)), 1},
                      RuleCase{"Pr560 unanswered", CalcPr560Pr561, 560, Base(85, Brake(255, 3.7f)), kNone},
                      RuleCase{"Pr560 none", CalcPr560Pr561, 560, Base(85, Brake(0, 3.7f)), 7},
                      RuleCase{"Pr561 resistor", CalcPr560Pr561, 561, Base(85, Brake(1, 3.7f)), 10},
                      RuleCase{"Pr561 unit", CalcPr560Pr561, 561, Base(85, Brake(2, 3.7f)), kNone}));

// Builds on Motor and adds the capacity and poles, since the Pr.71 choice depends on all five
// answers. Motor returns a function, which is applied at once to the same inputs.
auto Drive(int applyMotor, int control, int wiring, float capacity, int poles)
{
    return [=](RuleInputs& in) {
        Motor(applyMotor, control, wiring)(in);
        in.Capacity = capacity;
        in.Basic.MotorPoles = static_cast<std::uint8_t>(poles);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Pr71, RuleTest,
    ::testing::Values(RuleCase{"191 m0 vector 0.75 kW 4p 10 m", CalcPr71, 71, Base(191, Drive(0, 1, 1, 0.75f, 4)), 0},
                      RuleCase{"191 m0 vector 0.75 kW 4p 50 m", CalcPr71, 71, Base(191, Drive(0, 1, 2, 0.75f, 4)), 23},
                      RuleCase{"247 A small 4p long", CalcPr71, 71, Base(247, Drive(0, 1, 2, 1.5f, 4)), 20},
                      RuleCase{"247 A small 4p short", CalcPr71, 71, Base(247, Drive(0, 1, 0, 1.5f, 4)), 20},
                      RuleCase{"other A small 4p long", CalcPr71, 71, Base(245, Drive(0, 1, 2, 1.5f, 4)), 23},
                      RuleCase{"other A small 4p short", CalcPr71, 71, Base(245, Drive(0, 1, 0, 1.5f, 4)), 20},
                      RuleCase{"A small 6p", CalcPr71, 71, Base(245, Drive(0, 1, 2, 1.5f, 6)), 0},
                      RuleCase{"247 A large long", CalcPr71, 71, Base(247, Drive(0, 1, 2, 2.2f, 4)), 0},
                      RuleCase{"191 A large long", CalcPr71, 71, Base(191, Drive(0, 1, 2, 2.2f, 4)), 3},
                      RuleCase{"other A large long", CalcPr71, 71, Base(245, Drive(0, 1, 2, 2.2f, 4)), 3},
                      RuleCase{"A large short", CalcPr71, 71, Base(245, Drive(0, 1, 1, 2.2f, 4)), 0},
                      RuleCase{"247 B", CalcPr71, 71, Base(247, Drive(1, 1, 2, 2.2f, 4)), 1},
                      RuleCase{"37 B small 6p", CalcPr71, 71, Base(37, Drive(1, 1, 2, 1.5f, 6)), 10},
                      RuleCase{"other B small 6p", CalcPr71, 71, Base(245, Drive(1, 1, 2, 1.5f, 6)), 1},
                      RuleCase{"37 B long", CalcPr71, 71, Base(37, Drive(1, 1, 2, 2.2f, 4)), 13},
                      RuleCase{"other B long", CalcPr71, 71, Base(245, Drive(1, 1, 2, 1.5f, 4)), 13},
                      RuleCase{"37 B short", CalcPr71, 71, Base(37, Drive(1, 1, 0, 2.2f, 4)), 10},
                      RuleCase{"other B short", CalcPr71, 71, Base(245, Drive(1, 1, 0, 2.2f, 4)), 1},
                      RuleCase{"37 m0 vf", CalcPr71, 71, Base(37, Drive(0, 0, 0, 2.2f, 4)), 0},
                      RuleCase{"other m0 vf", CalcPr71, 71, Base(245, Drive(0, 0, 0, 2.2f, 4)), 7},
                      RuleCase{"37 m1 vf", CalcPr71, 71, Base(37, Drive(1, 0, 0, 2.2f, 4)), 10},
                      RuleCase{"85 ignores vector answer", CalcPr71, 71, Base(85, Drive(1, 1, 2, 2.2f, 4)), 1},
                      RuleCase{"m2 vf", CalcPr71, 71, Base(245, Drive(2, 0, 0, 2.2f, 4)), 7},
                      RuleCase{"247 m2 vector", CalcPr71, 71, Base(247, Drive(2, 1, 0, 2.2f, 4)), 0},
                      RuleCase{"other m2 vector", CalcPr71, 71, Base(245, Drive(2, 1, 0, 2.2f, 4)), 3},
                      RuleCase{"m3 vf", CalcPr71, 71, Base(245, Drive(3, 0, 0, 2.2f, 4)), 7},
                      RuleCase{"247 m3 vector", CalcPr71, 71, Base(247, Drive(3, 1, 0, 2.2f, 4)), 1},
                      RuleCase{"other m3 vector", CalcPr71, 71, Base(245, Drive(3, 1, 0, 2.2f, 4)), 13},
                      RuleCase{"m4 any control", CalcPr71, 71, Base(37, Drive(4, 255, 0, 2.2f, 4)), 30},
                      RuleCase{"m5", CalcPr71, 71, Base(37, Drive(5, 0, 0, 2.2f, 4)), 40},
                      RuleCase{"m6", CalcPr71, 71, Base(37, Drive(6, 1, 0, 2.2f, 4)), 50},
                      RuleCase{"m0 control other", CalcPr71, 71, Base(245, Drive(0, 255, 0, 2.2f, 4)), kNone},
                      RuleCase{"motor other", CalcPr71, 71, Base(245, Drive(255, 0, 0, 2.2f, 4)), kNone}));

// Sets the single answer that Pr.78 is derived from; 0 allows both directions.
auto Rotation(int r)
{
    return [=](RuleInputs& in) { in.Basic.Rotation = static_cast<std::uint8_t>(r); };
}

// Returns an edit with a complete set of motor data. Capacity, voltage and frequency are fixed at
// 3.7, 200 and 60, three different numbers, so a rule that picks the wrong field gives a visibly
// wrong result.
auto Rated(int applyMotor, int control, int poles)
{
    return [=](RuleInputs& in) {
        in.Basic.ApplyMotor = static_cast<std::uint8_t>(applyMotor);
        in.Basic.ControlMethod = static_cast<std::uint8_t>(control);
        in.Basic.MotorPoles = static_cast<std::uint8_t>(poles);
        in.Basic.MotorCapacity = 3.7f;
        in.Basic.RatedVoltage = 200;
        in.Basic.RatedFrequency = 60;
    };
}

// Under vector control Pr.80, 81, 83 and 84 pass on capacity, poles, voltage and frequency. Under
// V/F the first two fall back to the factory value and the last two give none. An IPM motor gets
// its capacity and poles even under V/F. Pr.82 lies inside the range of the function name but has
// no result. Pr.96 is 1 for the long cable; with a short one the motor decides, so motor 1 keeps
// the factory value and motor 3 gives 1.
INSTANTIATE_TEST_SUITE_P(
    Motors, RuleTest,
    ::testing::Values(RuleCase{"Pr78 both", CalcPr78, 78, Base(245, Rotation(0)), 7},
                      RuleCase{"Pr78 forward", CalcPr78, 78, Base(245, Rotation(1)), 1},
                      RuleCase{"Pr78 reverse", CalcPr78, 78, Base(245, Rotation(2)), 2},
                      RuleCase{"Pr78 unanswered", CalcPr78, 78, Base(245, Rotation(255)), kNone},
                      RuleCase{"Pr80 vf", CalcPr80To84, 80, Base(245, Rated(0, 0, 4)), 7},
                      RuleCase{"Pr80 vector", CalcPr80To84, 80, Base(245, Rated(0, 1, 4)), 3.7f},
                      RuleCase{"Pr80 ipm vf", CalcPr80To84, 80, Base(37, Rated(5, 0, 4)), 3.7f},
                      RuleCase{"Pr81 vf", CalcPr80To84, 81, Base(245, Rated(0, 0, 4)), 7},
                      RuleCase{"Pr81 vector", CalcPr80To84, 81, Base(245, Rated(0, 1, 6)), 6},
                      RuleCase{"Pr81 ipm vf", CalcPr80To84, 81, Base(37, Rated(5, 0, 4)), 4},
                      RuleCase{"Pr81 ipm poles unanswered", CalcPr80To84, 81, Base(37, Rated(5, 0, 255)), kNone},
                      RuleCase{"Pr83 vf", CalcPr80To84, 83, Base(245, Rated(0, 0, 4)), kNone},
                      RuleCase{"Pr83 vector", CalcPr80To84, 83, Base(245, Rated(0, 1, 4)), 200},
                      RuleCase{"Pr84 vf", CalcPr80To84, 84, Base(245, Rated(0, 0, 4)), kNone},
                      RuleCase{"Pr84 vector", CalcPr80To84, 84, Base(245, Rated(0, 1, 4)), 60},
                      RuleCase{"Pr82 has no rule", CalcPr80To84, 82, Base(245, Rated(0, 1, 4)), kNone},
                      RuleCase{"Pr19 vector", CalcPr19, 19, Base(247, Rated(0, 1, 4)), 200},
                      RuleCase{"Pr19 vf", CalcPr19, 19, Base(247, Rated(0, 0, 4)), kNone},
                      RuleCase{"Pr96 vf", CalcPr96, 96, Base(245, Motor(2, 0, 0)), 7},
                      RuleCase{"Pr96 vector short own", CalcPr96, 96, Base(245, Motor(1, 1, 1)), 7},
                      RuleCase{"Pr96 vector short other maker", CalcPr96, 96, Base(245, Motor(3, 1, 0)), 1},
                      RuleCase{"Pr96 vector short motor other", CalcPr96, 96, Base(245, Motor(255, 1, 0)), kNone},
                      RuleCase{"Pr96 vector long", CalcPr96, 96, Base(245, Motor(0, 1, 2)), 1},
                      RuleCase{"Pr96 vector wiring other", CalcPr96, 96, Base(245, Motor(0, 1, 255)), kNone},
                      RuleCase{"Pr96 control other", CalcPr96, 96, Base(245, Motor(0, 255, 0)), kNone},
                      RuleCase{"Pr98 long", CalcPr98, 98,
                               Base(85,
                                    [](RuleInputs& in) {
                                        // Rated does not set the wiring, so it is added here. The
                                        // long cable alone sends Pr.98 back to the factory value,
                                        // although control is vector.
                                        Rated(0, 1, 4)(in);
                                        in.Basic.WiringLength = 2;
                                    }),
                               7},
                      RuleCase{"Pr98 vf", CalcPr98, 98,
                               Base(85,
                                    [](RuleInputs& in) {
                                        // The opposite case: the cable is short, but V/F control
                                        // still leads to the factory value.
                                        Rated(0, 0, 4)(in);
                                        in.Basic.WiringLength = 0;
                                    }),
                               7},
                      RuleCase{"Pr98 boost short", CalcPr98, 98,
                               Base(85,
                                    [](RuleInputs& in) {
                                        // Vector control and a cable that is not long: now the
                                        // motor capacity of 3.7 is the result.
                                        Rated(0, 1, 4)(in);
                                        in.Basic.WiringLength = 1;
                                    }),
                               3.7f}));

// Returns an edit for the series 37 sensor rules. applyMotor goes into the basic answers and motor
// into the sensor answers, and the two are easy to swap as both are plain ints. By the labels
// sensor motor 0 has an encoder and 1 has none; sensor control 0, 1, 2 is speed, torque, position.
// Pulses is signed, with -1 for unanswered, while the byte answers use 255.
auto Sensor(int applyMotor, int control, int motor, int sensorControl, int pulses, int direction)
{
    return [=](RuleInputs& in) {
        in.Basic.ApplyMotor = static_cast<std::uint8_t>(applyMotor);
        in.Basic.ControlMethod = static_cast<std::uint8_t>(control);
        in.Sensor.Motor = static_cast<std::uint8_t>(motor);
        in.Sensor.Control = static_cast<std::uint8_t>(sensorControl);
        in.Sensor.Pulses = static_cast<std::int16_t>(pulses);
        in.Sensor.Direction = static_cast<std::uint8_t>(direction);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Series37Sensor, RuleTest,
    ::testing::Values(RuleCase{"Pr800 vf", CalcPr800, 800, Base(37, Sensor(0, 0, 0, 2, -1, 0)), 20},
                      RuleCase{"Pr800 ipm", CalcPr800, 800, Base(37, Sensor(5, 0, 0, 2, -1, 0)), 0},
                      RuleCase{"Pr800 encoder speed", CalcPr800, 800, Base(37, Sensor(0, 1, 0, 0, -1, 0)), 0},
                      RuleCase{"Pr800 encoder torque", CalcPr800, 800, Base(37, Sensor(0, 1, 0, 1, -1, 0)), 1},
                      RuleCase{"Pr800 encoder position", CalcPr800, 800, Base(37, Sensor(0, 1, 0, 2, -1, 0)), 3},
                      RuleCase{"Pr800 encoder unanswered", CalcPr800, 800, Base(37, Sensor(0, 1, 0, 255, -1, 0)), 0},
                      RuleCase{"Pr800 no encoder torque", CalcPr800, 800, Base(37, Sensor(0, 1, 1, 1, -1, 0)), 11},
                      RuleCase{"Pr800 no encoder speed", CalcPr800, 800, Base(37, Sensor(0, 1, 1, 0, -1, 0)), 10},
                      RuleCase{"Pr800 motor unanswered", CalcPr800, 800, Base(37, Sensor(0, 1, 255, 0, -1, 0)), kNone},
                      RuleCase{"Pr800 motor other", CalcPr800, 800, Base(37, Sensor(0, 1, 7, 0, -1, 0)), 0},
                      RuleCase{"Pr851 pulses", CalcPr851, 851, Base(37, Sensor(0, 1, 0, 0, 2048, 0)), 2048},
                      RuleCase{"Pr851 pulses unanswered", CalcPr851, 851, Base(37, Sensor(0, 1, 0, 0, -1, 0)), 7},
                      RuleCase{"Pr851 no encoder", CalcPr851, 851, Base(37, Sensor(0, 1, 1, 0, 1024, 0)), kNone},
                      RuleCase{"Pr851 ipm", CalcPr851, 851, Base(37, Sensor(5, 0, 0, 0, 1024, 0)), kNone},
                      RuleCase{"Pr852 ccw", CalcPr852, 852, Base(37, Sensor(0, 1, 0, 0, 1024, 0)), 1},
                      RuleCase{"Pr852 cw", CalcPr852, 852, Base(37, Sensor(0, 1, 0, 0, 1024, 1)), 0},
                      RuleCase{"Pr852 unanswered", CalcPr852, 852, Base(37, Sensor(0, 1, 0, 0, 1024, 255)), 7},
                      RuleCase{"Pr852 ipm", CalcPr852, 852, Base(37, Sensor(6, 1, 0, 0, 1024, 0)), kNone}));

// One lookup by parameter number and series. The expected rule is compared as a pointer, so no
// inputs are needed and nothing is calculated.
struct DispatchCase {
    int paramNo;
    int series;
    ParamRule rule;  // nullptr: no record
};

class DispatchTest : public ::testing::TestWithParam<DispatchCase> {};

// Checks the choice apart from the arithmetic, since a correct rule still has no effect when the
// lookup does not return it.
TEST_P(DispatchTest, ChoosesTheRuleBySeries)
{
    const DispatchCase& c = GetParam();
    EXPECT_EQ(FindParamRule(c.paramNo, c.series), c.rule) << "Pr." << c.paramNo << " series " << c.series;
}

// Most numbers appear with a series that has the rule or one that has not, and several with both.
// Pr.14 has none on 37 but one on 245; Pr.19 has one on 247 but none on 245; Pr.21 belongs to 85
// and 170 but not to 245. Pr.1 and Pr.82 stand for numbers without a rule. A null pointer means
// that the parameter gets no record, which differs from a rule that runs and returns no value.
INSTANTIATE_TEST_SUITE_P(
    Table, DispatchTest,
    ::testing::Values(DispatchCase{0, 0, CalcPr0}, DispatchCase{3, 37, CalcPr3}, DispatchCase{7, 85, CalcPr7Pr8},
                      DispatchCase{8, 247, CalcPr7Pr8}, DispatchCase{9, 191, CalcPr9}, DispatchCase{13, 69, CalcPr13},
                      DispatchCase{14, 37, nullptr}, DispatchCase{14, 245, CalcPr14}, DispatchCase{19, 245, nullptr},
                      DispatchCase{19, 247, CalcPr19}, DispatchCase{21, 85, CalcPr21Pr156},
                      DispatchCase{21, 170, CalcPr21Pr156}, DispatchCase{21, 245, nullptr},
                      DispatchCase{156, 0, CalcPr21Pr156}, DispatchCase{30, 85, nullptr},
                      DispatchCase{70, 245, CalcPr30Pr70}, DispatchCase{71, 170, CalcPr71},
                      DispatchCase{78, 37, CalcPr78}, DispatchCase{80, 170, nullptr},
                      DispatchCase{84, 37, CalcPr80To84}, DispatchCase{82, 37, nullptr}, DispatchCase{96, 85, nullptr},
                      DispatchCase{96, 191, CalcPr96}, DispatchCase{98, 170, CalcPr98}, DispatchCase{98, 245, nullptr},
                      DispatchCase{560, 85, CalcPr560Pr561}, DispatchCase{561, 170, nullptr},
                      DispatchCase{800, 37, CalcPr800}, DispatchCase{851, 245, nullptr},
                      DispatchCase{852, 37, CalcPr852}, DispatchCase{1, 37, nullptr}));

// Like RuleCase, but the outcome is a run-time error number in place of a value.
struct FailureCase {
    const char* label;
    ParamRule rule;
    int paramNo;
    RuleInputs in;
    int errorNumber;
};

class RuleFailureTest : public ::testing::TestWithParam<FailureCase> {};

// FAIL leaves the test by a return and is not taken for the expected exception. An exception of
// another type passes the handler and is reported by GoogleTest as a failure.
TEST_P(RuleFailureTest, ThrowsTheRunTimeError)
{
    const FailureCase& c = GetParam();
    try {
        (void)c.rule(c.in, c.paramNo);
        FAIL() << c.label << " did not fail";
    } catch (const RuleError& e) {
        EXPECT_EQ(e.Number, c.errorNumber) << c.label;
        EXPECT_FALSE(e.Description.isEmpty());
    }
}

// Error 13 comes from a text that is not a number, where empty counts the same as abc; error 11
// comes from a zero divisor. Each row first needs answers that lead the rule to the bad input,
// otherwise it would return before the error. The time rows reach zero through the speed as well
// as the poles, and in both formulas.
INSTANTIATE_TEST_SUITE_P(Failures, RuleFailureTest,
                         ::testing::Values(FailureCase{"factory text not a number", CalcPr78, 78,
                                                       Base(245,
                                                            [](RuleInputs& in) {
                                                                // Rotation 0 is the answer that falls back to the
                                                                // factory text, so the text has to be converted; 1
                                                                // and 2 have results of their own.
                                                                in.Basic.Rotation = 0;
                                                                in.FactoryText = QStringLiteral("abc");
                                                            }),
                                                       13},
                                           FailureCase{"empty factory text", CalcPr14, 14,
                                                       Base(69,
                                                            [](RuleInputs& in) {
                                                                // Application 0 is not a fan, so Pr.14 turns to the
                                                                // factory text. Left unanswered, it would give no
                                                                // value and no error.
                                                                in.Basic.Application = 0;
                                                                in.FactoryText.clear();
                                                            }),
                                                       13},
                                           FailureCase{"Pr0 default not a number", CalcPr0, 0,
                                                       Base(245,
                                                            [](RuleInputs& in) {
                                                                // Vector control makes Pr.0 use the capacity
                                                                // default, which is then emptied. The factory text
                                                                // is still 7, which shows that Pr.0 does not fall
                                                                // back to it.
                                                                Motor(0, 1, 0)(in);
                                                                in.CapacityPr0.clear();
                                                            }),
                                                       13},
                                           FailureCase{"max speed 0", CalcPr7Pr8, 7, Base(245, Times(5, 5, 0, 4)), 11},
                                           FailureCase{"poles 0", CalcPr7Pr8, 8, Base(245, Times(5, 5, 1800, 0)), 11},
                                           FailureCase{"model 37 max speed 0", CalcPr7Pr8, 7,
                                                       WithPr20(Base(37, Times(5, 5, 0, 4)), 1800.0f, 37), 11}));

}  // namespace
