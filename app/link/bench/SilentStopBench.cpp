// How free the event loop stays while the stop of a drive run is sent again to a
// station that does not answer: drivesim's station 0 falls silent, the run's stop is
// refused, and the loop then runs with the registry's retries for
// KELDARE_SILENT_STOP_SECONDS seconds (30 unless set), at the shipped reply time-out
// and attempts. A 10 ms timer probes the loop: longest_stall_ms is the longest time
// between two of its ticks, free_share the share of the time no retry held the loop,
// resends the stops sent meanwhile. Every 700 ms the stop is asked again, as a key in
// the run's window and OFFLINE do: longest_ask_ms is the longest such a request took.
#include "app/core/MessageBox.h"
#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/OperationProcedures.h"
#include "app/link/ResultCodes.h"
#include "app/link/bench/DrivesimChain.h"
#include "app/link/testsupport/LoopProbe.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr int kStopCommand = 0x41;
constexpr int kDefaultSeconds = 30;
constexpr int kAskInterval = 700;

int Seconds()
{
    const char* set = std::getenv("KELDARE_SILENT_STOP_SECONDS");
    const int seconds = set != nullptr ? std::atoi(set) : kDefaultSeconds;
    return seconds > 0 ? seconds : kDefaultSeconds;
}

void BM_SilentStopResend(benchmark::State& state)
{
    std::string error;
    DrivesimChain chain(0, error);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    SetMessageBoxPresenter([](const MessageBoxRequest&) { return 1; });
    int resends = 0;
    for (auto _ : state) {
        DriveRunRegistry runs;
        const int id = runs.Register(0, [&resends] {
            ++resends;
            return SendRunCommand(0, kStopCommand);
        });
        if (!chain.Command("fault 0 noreply") || runs.Stop(id) != kResultTimeout) {
            state.SkipWithError("the silent station took the stop");
            break;
        }
        resends = 0;
        const qint64 total = Seconds() * 1000LL;
        LoopProbe probe;
        probe.Start();
        qint64 longestAsk = 0;
        QTimer ask;
        ask.setInterval(kAskInterval);
        QObject::connect(&ask, &QTimer::timeout, &ask, [&] {
            const qint64 asked = probe.Elapsed();
            (void)runs.Stop(id);
            (void)runs.StopAll(DriveRunRegistry::TimedOut::Carried);
            longestAsk = std::max(longestAsk, probe.Elapsed() - asked);
        });
        ask.start();
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(total), &loop, &QEventLoop::quit);
        loop.exec();
        probe.Stop();
        state.counters["longest_stall_ms"] = probe.LongestStallMs();
        state.counters["free_share"] = probe.FreeShare();
        state.counters["resends"] = resends;
        state.counters["longest_ask_ms"] = static_cast<double>(longestAsk);
        (void)chain.Command("fault 0 none");
        (void)runs.StopAll();
    }
    ResetMessageBoxes();
}

BENCHMARK(BM_SilentStopResend)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
