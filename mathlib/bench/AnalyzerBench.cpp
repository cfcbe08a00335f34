// Timing of one machine-analyzer evaluation as the main program runs it on
// its user-interface thread: the three analyzer steps and the blended
// response on measurements of a simulated two-inertia machine. Target: well
// under a second for the whole sequence.
#include "TwoInertia.h"
#include "plantfit.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Record = std::vector<double>;

void BM_analyzerSequence(benchmark::State& state)
{
    const double periods[3] = {0.00177777777, 0.00355555555, 0.01422222222};
    plantfit_test::AnalyzerRun run = plantfit_test::analyzerRun(plantfit_test::TwoInertia{}, periods, 17u);
    const int32_t orders[5] = {1, 3, 15, 20, 25};
    Record zeta{1, 4, 0.3, 0.045, 0.045, 0.045};
    Record omega{1, 4, 0.05, 0.15, 0.15, 0.15};
    Record m[8] = {Record(28), Record(28), Record(23), Record(23), Record(18), Record(18), Record(48), Record(48)};
    Record f(64), fd(64), d(65), dd(65), gain(303), phase(303), freq(303);
    for (auto _ : state) {
        double peak = 0.0, T = 0.0, res = 0.0, anti = 0.0, inertia = 0.0, loop = 0.0;
        mch_anlz1(run.torque[0].data(), run.speed[0].data(), run.torque[1].data(), run.speed[1].data(),
                  run.torque[2].data(), run.speed[2].data(), zeta.data(), omega.data(), 10.0, orders, 300, &peak,
                  m[0].data(), m[1].data(), m[2].data(), m[3].data(), m[4].data(), m[5].data(), m[6].data(),
                  m[7].data());
        mch_anlz2(m[0].data(), m[1].data(), m[2].data(), m[3].data(), m[4].data(), m[5].data(), m[6].data(),
                  m[7].data(), zeta.data(), omega.data(), orders, f.data(), fd.data());
        mch_anlz3(f.data(), fd.data(), zeta.data(), omega.data(), 10.0, orders, 300, peak, d.data(), dd.data(), &T,
                  gain.data(), phase.data(), freq.data(), &res, &anti, &inertia, &loop);
        benchmark::DoNotOptimize(dbode_cmp(run.torque[0].data(), run.speed[0].data(), run.torque[1].data(),
                                           run.speed[1].data(), run.torque[2].data(), run.speed[2].data(), orders, 300,
                                           gain.data(), phase.data(), freq.data()));
    }
}
BENCHMARK(BM_analyzerSequence)->Unit(benchmark::kMillisecond);

}  // namespace
