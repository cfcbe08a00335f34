// Time per polling tick and per scaled parameter read through the whole chain:
// drive procedure, TalInvAut, TalbridgeInv, the serial link and a drivesim on a
// pseudo-terminal. Argument 0 runs drivesim unpaced, 19200 paces its replies at
// that baud rate. The counter wire_ms is what the same bytes take on a real line
// at 19200 baud, 8E2 (12 bits a character).
#include "app/link/DrivePollingHost.h"
#include "app/link/LinkSession.h"
#include "app/link/ParameterProcedures.h"
#include "app/link/StatusPoller.h"
#include "app/link/bench/DrivesimChain.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Request ENQ, station 2, instruction 4, wait 1, sum 2, tag 1, CR: 12 characters;
// reply STX, station 2, data, ETX, sum 2, tag 1, CR: 8 characters and the data.
constexpr double kRequestChars = 12.0;
constexpr double kReplyFrameChars = 8.0;
constexpr double kParameterDataChars = 12.0;
constexpr double kModeDataChars = 4.0;
constexpr double kBitsPerChar = 12.0;
constexpr double kBaud = 19200.0;

double WireMs(double dataChars)
{
    return (kRequestChars + kReplyFrameChars + dataChars) * kBitsPerChar / kBaud * 1000.0;
}

class WindowlessHost : public DrivePollingHost {
public:
    AlarmAnswer DispAlarmForm(int, QString&) override { return AlarmAnswer::No; }
    void OpenAlarmWindow() override {}
    void SetModeCaption(const QString&) override {}
    void SetModeColour(ModeColour) override {}
    void SetTimerInterval(int) override {}
    void SetTimerEnabled(bool) override {}
    int TimerInterval() override { return 0; }
    bool TimerEnabled() override { return false; }
};

void BM_ScaledParameterRead(benchmark::State& state)
{
    std::string error;
    DrivesimChain chain(state.range(0), error);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        float value = 0.0f;
        QString text;
        if (ReadParameter(0, 1, value, &text) != 0) {
            state.SkipWithError("read failed");
            break;
        }
        benchmark::DoNotOptimize(value);
    }
    state.counters["wire_ms"] = WireMs(kParameterDataChars);
}

void BM_PollingTick(benchmark::State& state)
{
    std::string error;
    DrivesimChain chain(state.range(0), error);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    WindowlessHost host;
    StatusPoller poller(host);
    LinkSession().OnlineFlag = -1;
    for (auto _ : state) {
        poller.PollTick();  // one configured station: one poll a tick
    }
    LinkSession().OnlineFlag = 0;
    if (poller.PolledMode(0) < 0) {
        state.SkipWithError("poll failed");
    }
    state.counters["wire_ms"] = WireMs(kModeDataChars);
}

BENCHMARK(BM_ScaledParameterRead)->Arg(0)->Arg(19200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PollingTick)->Arg(0)->Arg(19200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
