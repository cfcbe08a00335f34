// The readers' schedule over long runs of faults that come and go (see RunFaultSoak):
// each benchmark runs a number of seeded ten-minute soaks on the moved clock, the
// window in front changing every minute. Counters: seeds, the seeds that broke a rule
// (broken_seeds, goal 0), the least pace of a station with no fault against no fault
// anywhere (least_pace, goal at least 0.5), the longest pass of the event loop
// (longest_pass_ms, goal at most one reply time-out plus 0.5 s) and the least share of
// the time the program was free (least_free_share). The first broken rule of each
// seed that broke one is printed.
#include "app/shell/testsupport/ScheduleWorld.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

void BM_FaultSoak(benchmark::State& state)
{
    const auto seeds = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state) {
        int broken = 0;
        double leastPace = 1.0;
        double leastFree = 1.0;
        std::uint32_t longestPass = 0;
        for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
            FaultSoak soak;
            soak.Seed = 1000 + seed;
            soak.Ms = 600000;
            const SoakVerdict verdict = RunFaultSoak(soak);
            if (!verdict.Broken.empty()) {
                ++broken;
                std::printf("seed %u: %s\n", soak.Seed, verdict.Broken.front().c_str());
            }
            leastPace = std::min(leastPace, verdict.LeastPace);
            leastFree = std::min(leastFree, verdict.FreeShare);
            longestPass = std::max(longestPass, verdict.LongestPass);
        }
        state.counters["seeds"] = seeds;
        state.counters["broken_seeds"] = broken;
        state.counters["least_pace"] = leastPace;
        state.counters["least_free_share"] = leastFree;
        state.counters["longest_pass_ms"] = longestPass;
    }
}
BENCHMARK(BM_FaultSoak)->Arg(20)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
