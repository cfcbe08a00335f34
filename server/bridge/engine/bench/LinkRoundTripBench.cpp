// Requests per second through the engine, the serial link, a pseudo-terminal and
// drivesim without pacing, and the software's own time per request beside the
// time the same characters need on the wire at 19200 and 115200 baud.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "server/bridge/engine/InvSession.h"
#include "server/bridge/engine/LinedrvLink.h"
#include "tools/drivesim/harness/DrivesimProcess.h"

namespace {

// Characters on the wire per request with the default line (wait digit, CR):
// ENQ station(2) code(4) wait(1) data sum(2) tag(1) CR, and the reply
// STX station(2) data ETX sum(2) tag(1) CR or ACK station(2) tag(1) CR.
constexpr int kReadCharacters = (1 + 2 + 4 + 1 + 0 + 2 + 1 + 1) + (1 + 2 + 12 + 1 + 2 + 1 + 1);
constexpr int kWriteCharacters = (1 + 2 + 4 + 1 + 8 + 2 + 1 + 1) + (1 + 2 + 1 + 1);
constexpr int kBitsPerCharacter = 12;  // start, 8 data, even parity, 2 stop

struct Line {
    std::unique_ptr<drivesim::DrivesimProcess> sim;
    std::unique_ptr<bridge::InvSession> session;
};

Line& SharedLine()
{
    static Line line = [] {
        Line l;
        std::string error;
        l.sim = drivesim::DrivesimProcess::Start({"--station", "0"}, error);
        if (!l.sim) {
            std::fprintf(stderr, "drivesim: %s\n", error.c_str());
            std::abort();
        }
        l.sim->UseAsPort(1);
        l.session = std::make_unique<bridge::InvSession>(bridge::MakeLinedrvLink(), bridge::AccessCodes{});
        std::int32_t ret = 0;
        if (l.session->Open(0, &ret) != bridge::kS_OK) {
            std::fprintf(stderr, "open failed: %x\n", static_cast<unsigned>(ret));
            std::abort();
        }
        return l;
    }();
    return line;
}

void ReportWire(benchmark::State& state, int characters)
{
    for (const int baud : {19200, 115200}) {
        const double wireUs = characters * kBitsPerCharacter * 1e6 / baud;
        state.counters["wire_us_" + std::to_string(baud)] = wireUs;
    }
    state.counters["requests_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ReadParameter(benchmark::State& state)
{
    Line& line = SharedLine();
    std::int32_t value = 0, ret = 0;
    std::int16_t decimals = 0, unit = 0;
    for (auto _ : state) {
        if (line.session->GetParameter(3, 0, &value, &decimals, &unit, &ret) != bridge::kS_OK) {
            state.SkipWithError("request failed");
            break;
        }
    }
    ReportWire(state, kReadCharacters);
}
BENCHMARK(BM_ReadParameter)->UseRealTime()->MinTime(1.0);

void BM_WriteParameter(benchmark::State& state)
{
    Line& line = SharedLine();
    std::int32_t ret = 0;
    for (auto _ : state) {
        if (line.session->SetParameter(3, 0, 5000, &ret) != bridge::kS_OK) {
            state.SkipWithError("request failed");
            break;
        }
    }
    ReportWire(state, kWriteCharacters);
}
BENCHMARK(BM_WriteParameter)->UseRealTime()->MinTime(1.0);

// The figures side by side, printed after the table: time per request of the
// software alone against the wire time of the same characters.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        runs_.insert(runs_.end(), runs.begin(), runs.end());
    }

    void PrintRatios() const
    {
        for (const Run& run : runs_) {
            if (run.iterations == 0)
                continue;
            const double softwareUs = run.real_accumulated_time * 1e6 / static_cast<double>(run.iterations);
            const bool write = run.benchmark_name().find("Write") != std::string::npos;
            const int characters = write ? kWriteCharacters : kReadCharacters;
            std::printf("%s: %.0f requests/s without pacing\n", run.benchmark_name().c_str(), 1e6 / softwareUs);
            for (const int baud : {19200, 115200}) {
                const double wireUs = characters * kBitsPerCharacter * 1e6 / baud;
                std::printf(
                    "  software %.1f us per request, wire %.1f us for its %d characters at %d baud: ratio %.2f %%\n",
                    softwareUs, wireUs, characters, baud, 100.0 * softwareUs / wireUs);
            }
        }
    }

private:
    std::vector<Run> runs_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    SharedLine().session.reset();
    SharedLine().sim.reset();
    benchmark::Shutdown();
    return 0;
}
