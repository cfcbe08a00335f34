// The blended frequency response against the three band responses
// cross-faded by the weight table, computed here from the exported
// identification and response functions.
#include "Fixtures.h"
#include "TwoInertia.h"
#include "plantfit.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace plantfit_test;

namespace {

// Rebuilds the blended response independently and compares it with dbode_cmp point by point. Each
// of the three measurements is identified with arx, split by divide_tf and evaluated by dbode2 at
// its own sampling period; weights then gives the share of each band at a frequency. Measurement 0
// supplies the high band, 1 the middle and 2 the low one, so periods, orders and runs must stay in
// that order.
constexpr double kPeriods[3] = {0.00177777777, 0.00355555555, 0.01422222222};
constexpr int32_t kOrders[5] = {1, 3, 15, 20, 25};
constexpr double k10 = 62.83185307179586, k20 = 125.66370614359172, k30 = 188.49555921538757, k60 = 376.99111843077515;

struct Weights {
    double low;
    double mid;
    double high;
};

Weights weights(double vLow, double vMid, double vHigh)
{
    Weights w{};
    // The low share is 1 below 10 Hz and falls linearly to 0 at 20 Hz. A frequency of exactly 0
    // marks a point removed by cut and gets no weight. For one uncut frequency the three shares
    // add up to 1: at 45 Hz they are 0, 0.5 and 0.5.
    w.low = vLow == 0.0 || vLow >= k20 ? 0.0 : (vLow < k10 ? 1.0 : (k20 - vLow) / (k20 - k10));
    if (vMid != 0.0 && vMid >= k10 && vMid < k60)
        w.mid = vMid < k20 ? (vMid - k10) / (k20 - k10) : (vMid < k30 ? 1.0 : (k60 - vMid) / (k60 - k30));
    w.high = vHigh >= k60 ? 1.0 : (vHigh < k30 ? 0.0 : (vHigh - k30) / (k60 - k30));
    return w;
}

// The 3 x n response of measurement k's model at the frequencies w.
Record bandResponse(AnalyzerRun& m, int k, const std::vector<double>& w)
{
    const int32_t order = kOrders[2 + k];
    Record model = room(2 * static_cast<std::size_t>(order) + 4);
    EXPECT_EQ(arx(model.data(), m.speed[k].data(), m.torque[k].data(), order, order), 0);
    Record num = room(static_cast<std::size_t>(order) + 3), den = room(static_cast<std::size_t>(order) + 3);
    EXPECT_EQ(divide_tf(model.data(), num.data(), den.data()), 0);
    Record grid = row(w);
    Record out = room(3 * w.size() + 2);
    EXPECT_EQ(dbode2(out.data(), num.data(), den.data(), grid.data(), static_cast<int32_t>(w.size()), kPeriods[k]), 0);
    return out;
}

std::vector<double> cut(const std::vector<double>& grid, double limit)
{
    // The length stays that of the full grid, so index i means the same point in all three
    // responses. The loop stops at the first value past the limit, which relies on an ascending
    // grid.
    std::vector<double> c(grid.size(), 0.0);
    for (std::size_t k = 0; k < grid.size() && grid[k] < limit; ++k)
        c[k] = grid[k];
    return c;
}

}  // namespace

TEST(Blend, WeightTableMatchesItsEdgeCases)
{
    const Weights at15 = weights(94.2477796076938, 94.2477796076938, 94.2477796076938);
    EXPECT_NEAR(at15.low, 0.5, 1e-12);
    EXPECT_NEAR(at15.mid, 0.5, 1e-12);
    EXPECT_EQ(at15.high, 0.0);
    const double hz45 = 6.283185307179586 * 45.0;
    const Weights at45 = weights(0.0, hz45, hz45);
    EXPECT_NEAR(at45.mid, 0.5, 1e-12);
    EXPECT_NEAR(at45.high, 0.5, 1e-12);
}

TEST(Blend, CrossFadesTheThreeBandResponses)
{
    AnalyzerRun m = analyzerRun(TwoInertia{}, kPeriods, 31u);
    const int32_t n = 120;
    Record gain = room(n + 2), phase = room(n + 2), omega = room(n + 2);
    ASSERT_EQ(dbode_cmp(m.torque[0].data(), m.speed[0].data(), m.torque[1].data(), m.speed[1].data(),
                        m.torque[2].data(), m.speed[2].data(), kOrders, n, gain.data(), phase.data(), omega.data()),
              0);
    Record gridRec = room(n + 2);
    ASSERT_EQ(logspace(gridRec.data(), std::log10(0.6283185307179586), std::log10(1256.6370614359173), n), 0);
    const std::vector<double> grid = realPart(gridRec);
    // The limits are pi / T for the periods of measurements 2 and 1, half their sampling
    // frequencies. Both lie above the points where the weights reach 0 (125.7 and 377.0 rad/s), so
    // cutting loses no weighted value.
    const std::vector<double> lowGrid = cut(grid, 220.8932334900469);
    const std::vector<double> midGrid = cut(grid, 883.572935202712);
    const Record high = bandResponse(m, 0, grid);
    const Record mid = bandResponse(m, 1, midGrid);
    const Record low = bandResponse(m, 2, lowGrid);
    const double w = 883.572935202712;
    const std::size_t N = static_cast<std::size_t>(n);
    for (std::size_t i = 0; i < N; ++i) {
        const Weights k = weights(lowGrid[i], midGrid[i], grid[i]);
        // The middle band's phase is advanced by twice atan(frequency / w), in degrees. At 30 Hz
        // (188.5 rad/s) that is 2 * 12.04 = 24.1 degrees.
        const double lead = midGrid[i] == 0.0 ? 0.0 : 2.0 * std::atan(midGrid[i] / w) * 57.29577951308232;
        double g = 0.0, p = 0.0;
        // Points without weight are skipped rather than multiplied by 0, because a non-finite
        // response at a cut point would turn the sum into NaN.
        if (k.low != 0.0) {
            g += low[2 + i] * k.low;
            p += low[2 + N + i] * k.low;
        }
        if (k.mid != 0.0) {
            g += mid[2 + i] * k.mid;
            p += (mid[2 + N + i] + lead) * k.mid;
        }
        g += high[2 + i] * k.high;
        p += high[2 + N + i] * k.high;
        EXPECT_NEAR(gain[2 + i], g, 1e-9) << i;
        EXPECT_NEAR(phase[2 + i], p, 1e-9) << i;
        EXPECT_TRUE(std::isfinite(gain[2 + i]) && std::isfinite(phase[2 + i]));
        EXPECT_EQ(omega[2 + i], grid[i]);
    }
}

TEST(Blend, FailedIdentificationWritesNothing)
{
    AnalyzerRun m = analyzerRun(TwoInertia{}, kPeriods, 31u);
    const int32_t orders[5] = {1, 3, 15, 200, 25};  // order 200 is beyond 256 samples' reach
    Record gain = room(302), phase = room(302), omega = room(302);
    EXPECT_EQ(dbode_cmp(m.torque[0].data(), m.speed[0].data(), m.torque[1].data(), m.speed[1].data(),
                        m.torque[2].data(), m.speed[2].data(), orders, 300, gain.data(), phase.data(), omega.data()),
              1);
    // The outputs start as NaN, so a NaN in the first header slot shows that not even an error
    // record was stored there.
    EXPECT_TRUE(std::isnan(gain[0]) && std::isnan(phase[0]) && std::isnan(omega[0]));
}
