// The analyzer steps' failures and figure limits, and the single-call chain.
#include "Fixtures.h"
#include "TwoInertia.h"
#include "plantfit.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace plantfit_test;

namespace {

// Orders that suit the default machine. The failure tests change a single entry of this set, so
// the altered order is what sets them apart.
constexpr int32_t kOrders[5] = {1, 3, 15, 20, 25};

// Simulates the default machine at three periods with the same last argument each time, so the
// tests differ only in the periods they choose.
AnalyzerRun measure(const double (&periods)[3])
{
    return analyzerRun(TwoInertia{}, periods, 17u);
}

// Tolerance records for the four frequency ranges. Each test builds its own, so one can damage a
// record without affecting the others.
struct Tolerances {
    Record zeta = real(1, 4, {0.3, 0.045, 0.045, 0.045});
    Record omega = real(1, 4, {0.05, 0.15, 0.15, 0.15});
};

// Every output of mch_anlz1 (gmax and the eight model records).
struct FirstOutputs {
    // Preset to a value no successful run would give, which lets a test see whether the call wrote
    // it.
    double gmax = -1.0;
    // Numerator and denominator alternate, in the order low, middle, high and combined low-middle
    // model, matching the argument order of mch_anlz1.
    Record models[8] = {room(28), room(28), room(23), room(23), room(18), room(18), room(48), room(48)};
};

// Spells out the long argument list once. The orders stay a parameter because the tests pass null
// and unsuitable ones.
int32_t first(AnalyzerRun& m, Tolerances& t, const int32_t* orders, FirstOutputs& o)
{
    return mch_anlz1(m.torque[0].data(), m.speed[0].data(), m.torque[1].data(), m.speed[1].data(), m.torque[2].data(),
                     m.speed[2].data(), t.zeta.data(), t.omega.data(), 10.0, orders, 300, &o.gmax, o.models[0].data(),
                     o.models[1].data(), o.models[2].data(), o.models[3].data(), o.models[4].data(), o.models[5].data(),
                     o.models[6].data(), o.models[7].data());
}

// Outputs of the third step, also used for the single-call chain. The response records have
// exactly the room for a header and the 300 points requested.
struct ThirdOutputs {
    Record numD = room(65), denD = room(65), gain = room(302), phase = room(302), omega = room(302);
    // Preset to -1 so that an expected 0 has to come from the call itself.
    double T = -1, resonance = -1, antiResonance = -1, inertia = -1, loop = -1;
};

// Counterpart of first for mch_anlz3. gmax is passed separately, so the step can be run on a
// hand-made model without the two steps before it.
int32_t third(Record& num, Record& den, Tolerances& t, const int32_t* orders, double gmax, ThirdOutputs& o)
{
    return mch_anlz3(num.data(), den.data(), t.zeta.data(), t.omega.data(), 10.0, orders, 300, gmax, o.numD.data(),
                     o.denD.data(), &o.T, o.gain.data(), o.phase.data(), o.omega.data(), &o.resonance, &o.antiResonance,
                     &o.inertia, &o.loop);
}

}  // namespace

// A run that fails must leave gmax and all eight records as they were, even though the fault lies
// in the last of the orders.
TEST(AnalyzerSteps, FailedIdentificationTouchesNoOutput)
{
    AnalyzerRun m = measure({0.00177777777, 0.00355555555, 0.01422222222});
    Tolerances t;
    // Differs from kOrders only in the last entry.
    const int32_t tooLarge[5] = {1, 3, 15, 20, 200};
    FirstOutputs o;
    EXPECT_EQ(first(m, t, tooLarge, o), 1);
    EXPECT_EQ(o.gmax, -1.0);
    // The records made by room begin with NaN, so a NaN still in the first place means that no
    // header was written.
    for (const Record& r : o.models)
        EXPECT_TRUE(std::isnan(r[0]));
}

// Feeds the steps a missing order list, a tolerance record of the wrong length, an error record in
// place of a signal, a zero order and an error record in place of a model. Each has to answer 1.
TEST(AnalyzerSteps, BadInputsAnswerOne)
{
    AnalyzerRun m = measure({0.00177777777, 0.00355555555, 0.01422222222});
    Tolerances t;
    FirstOutputs o;
    EXPECT_EQ(first(m, t, nullptr, o), 1);
    // A separate set, so that t stays valid for the calls that follow.
    Tolerances shortRecord;
    shortRecord.zeta = real(1, 3, {0.3, 0.045, 0.045});
    EXPECT_EQ(first(m, shortRecord, kOrders, o), 1);
    // An error record is just its header: 0 followed by the code.
    m.torque[1] = Record{0, 77};
    EXPECT_EQ(first(m, t, kOrders, o), 1);
    const int32_t zeroOrder[5] = {1, 3, 0, 20, 25};
    EXPECT_EQ(first(m, t, zeroOrder, o), 1);
    Record error{0, 5};
    Record model = row({1.0, 1.0});
    Record f = room(64), fd = room(64);
    EXPECT_EQ(mch_anlz2(error.data(), model.data(), model.data(), model.data(), model.data(), model.data(),
                        model.data(), model.data(), t.zeta.data(), t.omega.data(), kOrders, f.data(), fd.data()),
              1);
    ThirdOutputs out;
    EXPECT_EQ(third(error, model, t, kOrders, 1.0, out), 1);
}

// Runs the third step alone on a hand-made model whose resonance can't be displayed, to show that
// such a figure is reported as 0 while the others are still computed.
TEST(AnalyzerSteps, FiguresOutsideTheDisplayRangeAreZero)
{
    // Anti-resonance 600 rad/s, resonance 3000 rad/s: sampled at the high
    // period the resonance lies above 200 Hz.
    const double wz = 600.0, wp = 3000.0, zeta = 0.05;
    // The leading 0 pads the numerator to the four coefficients of the denominator, so both
    // records have the same length.
    Record num = row({0.0, 1.0 / (wz * wz), 2 * zeta / wz, 1.0});
    // A damped pair at wp times the factor s + 5, multiplied out to four coefficients.
    Record den = row(polyMul({{1.0 / (wp * wp), 2 * zeta / wp, 1.0}, {1.0, 5.0}}));
    Tolerances t;
    ThirdOutputs o;
    EXPECT_EQ(third(num, den, t, kOrders, 0.0, o), 0);
    // 3000 rad/s is about 477 Hz, beyond the 200 Hz limit, whereas the anti-resonance at 600
    // rad/s, about 95 Hz, lies inside.
    EXPECT_EQ(o.resonance, 0.0);
    EXPECT_GT(o.antiResonance, 0.6283185307179586);
    EXPECT_LT(o.antiResonance, 1256.6370614359173);
    EXPECT_DOUBLE_EQ(o.T, 0.00177777777);
    EXPECT_GT(o.inertia, 0.0);
    // Holds even though gmax was given as 0.
    EXPECT_GT(o.loop, 0.0);
    // The rigid-body correction adds one degree to the sampled model.
    EXPECT_EQ(o.numD[1], 5.0);
    EXPECT_EQ(o.denD[1], 5.0);
    // The header carries the number of points requested.
    EXPECT_EQ(o.gain[1], 300.0);
    // This axis starts at the value 0.1, while that of dbode_cmp starts at 0.628.
    EXPECT_NEAR(o.omega[2], 0.1, 1e-12);
}

// mch_anlz takes the signals and returns the final figures in one call, with no gmax or
// intermediate models in its argument list. The tolerances match those of the step-by-step test.
TEST(AnalyzerSteps, SingleCallChainIdentifiesTheMachine)
{
    // Other periods than in the step-by-step chain; the shortest is again the one expected back in
    // T.
    AnalyzerRun m = measure({0.00022222222222, 0.00177777777, 0.00711111111});
    Tolerances t;
    ThirdOutputs o;
    const TwoInertia machine;
    ASSERT_EQ(mch_anlz(m.torque[0].data(), m.speed[0].data(), m.torque[1].data(), m.speed[1].data(), m.torque[2].data(),
                       m.speed[2].data(), t.zeta.data(), t.omega.data(), 10.0, kOrders, 300, o.numD.data(),
                       o.denD.data(), &o.T, o.gain.data(), o.phase.data(), o.omega.data(), &o.resonance,
                       &o.antiResonance, &o.inertia, &o.loop),
              0);
    EXPECT_NEAR(o.resonance, machine.resonance(), 0.1 * machine.resonance());
    EXPECT_NEAR(o.antiResonance, machine.antiResonance(), 0.1 * machine.antiResonance());
    EXPECT_NEAR(o.inertia / 10000.0, machine.inertia(), 0.2 * machine.inertia());
    EXPECT_DOUBLE_EQ(o.T, 0.00022222222222);
}
