// The analyzer chain end to end on synthetic two-inertia machines, called
// with the arguments the machine analyzer passes.
#include "Fixtures.h"
#include "TwoInertia.h"
#include "plantfit.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace plantfit_test;

namespace {

// Sampling periods in seconds, shortest first, one for each of the three torque and speed pairs.
// The chain is expected to report the first one as the period of its final model.
constexpr double kPeriods[3] = {0.00177777777, 0.00355555555, 0.01422222222};
// Passed unchanged to each step of the chain, so the steps agree on the orders of the models they
// exchange.
constexpr int32_t kOrders[5] = {1, 3, 15, 20, 25};
// Length of the frequency axis requested from both mch_anlz3 and dbode_cmp.
constexpr int32_t kPoints = 300;

// Anti-resonance and resonance 15/30 Hz, 8/20 Hz and 25/40 Hz.
const TwoInertia kMachines[] = {
    TwoInertia{},
    TwoInertia{0.02, 0.105, 265.3, 0.528, 0.3},
    TwoInertia{0.005, 0.0078, 192.5, 0.1225, 0.03},
};

// The parameter is the machine itself, so its true resonance, anti-resonance, inertia and response
// are at hand to judge the results.
class AnalyzerChain : public testing::TestWithParam<TwoInertia> {};

}  // namespace

// Runs the three steps in order, each fed by the records the previous one filled: the band models
// and the peak from mch_anlz1, the combined model from mch_anlz2, then the discrete model and the
// figures from mch_anlz3. The measured response from dbode_cmp is compared with the machine's own
// at the end.
TEST_P(AnalyzerChain, IdentifiesTheMachine)
{
    const TwoInertia machine = GetParam();
    AnalyzerRun run = analyzerRun(machine, kPeriods, 17u);
    Record zeta = real(1, 4, {0.3, 0.045, 0.045, 0.045});
    Record omega = real(1, 4, {0.05, 0.15, 0.15, 0.15});
    Record numL = room(28), denL = room(28), numM = room(23), denM = room(23), numH = room(18), denH = room(18);
    Record numLM = room(48), denLM = room(48), numF = room(64), denF = room(64), numD = room(65), denD = room(65);
    // Two header values and 300 points need 302 places.
    Record gain(303, 0.0), phase(303, 0.0), freq(303, 0.0);
    double peak = 0.0;
    // ASSERT stops the test here, since the later steps would otherwise work on models that were
    // never filled.
    ASSERT_EQ(mch_anlz1(run.torque[0].data(), run.speed[0].data(), run.torque[1].data(), run.speed[1].data(),
                        run.torque[2].data(), run.speed[2].data(), zeta.data(), omega.data(), 10.0, kOrders, 300, &peak,
                        numL.data(), denL.data(), numM.data(), denM.data(), numH.data(), denH.data(), numLM.data(),
                        denLM.data()),
              0);
    ASSERT_EQ(mch_anlz2(numL.data(), denL.data(), numM.data(), denM.data(), numH.data(), denH.data(), numLM.data(),
                        denLM.data(), zeta.data(), omega.data(), kOrders, numF.data(), denF.data()),
              0);
    double T = 0.0, resonance = 0.0, antiResonance = 0.0, inertia = 0.0, loop = 0.0;
    EXPECT_EQ(mch_anlz3(numF.data(), denF.data(), zeta.data(), omega.data(), 10.0, kOrders, kPoints, peak, numD.data(),
                        denD.data(), &T, gain.data(), phase.data(), freq.data(), &resonance, &antiResonance, &inertia,
                        &loop),
              0);
    // The identified frequencies may be off by 10 % of the true ones, the inertia below by 20 %.
    EXPECT_NEAR(resonance, machine.resonance(), 0.1 * machine.resonance());
    EXPECT_NEAR(antiResonance, machine.antiResonance(), 0.1 * machine.antiResonance());
    // The reported inertia is 10000 times the machine's, hence the division.
    EXPECT_NEAR(inertia / 10000.0, machine.inertia(), 0.2 * machine.inertia());
    EXPECT_DOUBLE_EQ(T, 0.00177777777);
    EXPECT_GT(peak, 0.0);
    EXPECT_GT(loop, 0.0);
    // The factor 1 + 1e-12 only absorbs rounding when the two sides are equal.
    EXPECT_LE(loop, 10000.0 / peak / inertia * (1 + 1e-12));  // G is at least the high band's peak

    // Overwrites the gain, phase and frequency records of mch_anlz3 with the response obtained
    // from the measured signals, so the checks below concern the measurement and not the model.
    ASSERT_EQ(dbode_cmp(run.torque[0].data(), run.speed[0].data(), run.torque[1].data(), run.speed[1].data(),
                        run.torque[2].data(), run.speed[2].data(), kOrders, kPoints, gain.data(), phase.data(),
                        freq.data()),
              0);
    // Index 1 is the column count in the header, so the samples start at index 2.
    EXPECT_EQ(gain[1], kPoints);
    // The axis runs from 0.1 Hz to 200 Hz, written in rad/s.
    EXPECT_NEAR(freq[2], 0.6283185307179586, 1e-12);
    EXPECT_NEAR(freq[2 + kPoints - 1], 1256.6370614359173, 1e-9);
    // Inside each band (below 10 Hz, 20 to 30 Hz, above 60 Hz) the blended
    // gain follows the machine's true gain, apart from the steep flanks of the
    // notch and the peak (within 25 % of their frequencies).
    const auto steep = [&](double w) {
        // For the machine at 15 and 30 Hz this leaves out about 11.25 to 18.75 Hz and 22.5 to 37.5
        // Hz.
        return std::fabs(w / machine.antiResonance() - 1.0) < 0.25 || std::fabs(w / machine.resonance() - 1.0) < 0.25;
    };
    for (int i = 0; i < kPoints; ++i) {
        const double hz = freq[2 + i] / 6.283185307179586;
        // The gaps between the bands, 10 to 20 Hz and 30 to 60 Hz, are left out as well.
        if ((hz > 10.0 && hz < 20.0) || (hz > 30.0 && hz < 60.0) || steep(freq[2 + i]))
            continue;
        // The record holds decibels, so the true response is converted before the comparison, with
        // 4 dB allowed.
        const double truth = 20.0 * std::log10(std::abs(machine.response(freq[2 + i])));
        EXPECT_NEAR(gain[2 + i], truth, 4.0) << hz << " Hz";
    }
}

// Each machine becomes a test of its own, so a failure shows which one was not identified.
INSTANTIATE_TEST_SUITE_P(TwoInertiaMachines, AnalyzerChain, testing::ValuesIn(kMachines));
