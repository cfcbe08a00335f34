// A measurement against drivesim through the whole drive link, paced at 19200 and
// 9600 baud: one analog and one bit channel and an inside trigger that never fires.
// BM_BackToBack samples with a sampling time below what a step takes, so that each
// read step starts as soon as the one before has ended (the steps whose time passed
// meanwhile are missed without a read, and so are the reads of a step that would start
// after its time), and sets the read steps per second beside the
// line's limit, one over the line time of a step as drivesim counts it (characters in
// and out times the character bits over the baud rate, plus the reply waits asked
// for); share_pct must reach 95. BM_OnTime samples
// every 100 ms per read and counts the steps that started before their time or a
// whole sampling time late (both must stay 0).
#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/ReferenceData.h"
#include "app/core/Settings.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/CommLine.h"
#include "app/monitor/MonitorDrive.h"
#include "app/monitor/oscillo/sampling/SamplingEngine.h"
#include "platform/TickCount.h"
#include "platform/com/Activation.h"
#include "platform/com/testsupport/TempRegistry.h"
#include "server/bridge/testsupport/BridgeServer.h"
#include "tools/drivesim/harness/DrivesimProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr double kCharBits = 12.0;
constexpr int kReadsPerStep = 3;  // the analog channel, the bit channel, the trigger
constexpr int kBusVoltage = 1543;

struct Traffic {
    double in = 0;
    double out = 0;
    double requests = 0;
    double waitMs = 0;
};

// Both servers registered, drivesim paced at `baud` with stations 0 and 1, the line open.
class Line {
public:
    Line(long baud, std::string& error)
    {
        if (comrt::CallServerRegistration(BridgePath(), false) != S_OK ||
            comrt::CallServerRegistration(ProgramFile("libTalInvAut.so"), false) != S_OK) {
            error = "servers not registered (set KELDARE_PROGRAM_DIR to the program folder)";
            return;
        }
        // A series without the pause after each request, so the line alone sets the pace.
        const QString model = QStringLiteral("VQ-P3-1.5K");
        drive_ = drivesim::DrivesimProcess::Start({"--station", "0:" + model.toStdString(), "--station",
                                                   "1:" + model.toStdString(), "--baud", std::to_string(baud)},
                                                  error);
        if (!drive_) {
            return;
        }
        drive_->UseAsPort(1);
        Settings().LanguageBase = kLanguageEnglish;
        BuildConstantTables();
        for (int station : {0, 1}) {
            SystemData().StationTable.Station[static_cast<std::size_t>(station)].ModelName.Assign(model);
        }
        BuildConfiguredStationList();
        MonitorItem busVoltage;
        busVoltage.ItemNo = 7;
        busVoltage.Name = QStringLiteral("Bus voltage");
        busVoltage.UseMask = 2;
        busVoltage.DispMode = 1;
        busVoltage.MonitorCode = kBusVoltage;
        References().MonitorItems = {busVoltage};
        QString text;
        if (CommOpen(text) != 0) {
            error = text.toStdString();
        }
    }
    ~Line()
    {
        CommClose();
        CoFreeUnusedLibraries();
    }

    void ResetTraffic() { (void)drive_->Command("traffic reset"); }
    [[nodiscard]] Traffic Counted()
    {
        std::istringstream answer(drive_->Command("traffic"));
        std::string word;
        Traffic t;
        answer >> word >> word >> t.in >> word >> t.out >> word >> t.requests >> word >> t.waitMs;
        return t;
    }

private:
    TempRegistry registry_;
    std::unique_ptr<drivesim::DrivesimProcess> drive_;
};

// Channel 1 the bus voltage of station 0, channel 2 input terminal 0 of station 1,
// the trigger input terminal 1 of station 0 on a rising edge, before the record.
OsiroState Measurement(std::int32_t samplingTime)
{
    OsiroState state;
    state.Channels[0].ItemName = QStringLiteral("Bus voltage");
    state.Channels[0].Station = 0;
    state.Channels[0].MonitorNo = kBusVoltage - 1536;
    state.Channels[1].ItemName = QStringLiteral("STF");
    state.Channels[1].Station = 1;
    state.Channels[1].InputBit = 0;
    OsiroSettingRec& s = state.Setting;
    s.SamplingTime = samplingTime;
    s.TrigerKind = kTriggerInside;
    s.TrigerStation = 0;
    s.TrigerInputBit = 1;
    s.TrigerOutputBit = -1;
    s.TrigerRise = -1;
    s.TrigerBefore = -1;
    return state;
}

SamplingEngine::Clock SystemClock()
{
    return [] { return platform::GetTickCount(); };
}

// The line at the benchmark's baud rate; null after telling why it did not come up.
std::unique_ptr<Line> OpenLine(benchmark::State& state)
{
    std::string error;
    auto line = std::make_unique<Line>(state.range(0), error);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    return line;
}

void BM_BackToBack(benchmark::State& state)
{
    const long baud = state.range(0);
    const std::unique_ptr<Line> line = OpenLine(state);
    if (!line) {
        return;
    }
    constexpr std::uint32_t kSteps = 500;
    LinkMonitorDrive drive;
    double seconds = 0;
    Traffic traffic;
    int failed = 0;
    for (auto _ : state) {
        SamplingEngine engine(Measurement(1), drive, SystemClock());
        line->ResetTraffic();
        const auto start = std::chrono::steady_clock::now();
        while (engine.Steps() - engine.MissedSteps() < kSteps && !engine.Stopped()) {
            (void)engine.RunDueStep();
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        traffic = line->Counted();
        failed = engine.FailedReads(0) - engine.MissedReads(0) + engine.FailedReads(1) - engine.MissedReads(1) +
                 (engine.Stopped() ? 1 : 0);
    }
    if (failed != 0) {
        state.SkipWithError("reads failed or the trigger fired");
        return;
    }
    const double lineSeconds = (traffic.in + traffic.out) * kCharBits / static_cast<double>(baud) + traffic.waitMs / 1000.0;
    const double rate = kSteps / seconds;
    const double limit = kSteps / lineSeconds;
    state.counters["steps_per_s"] = rate;
    state.counters["limit_per_s"] = limit;
    state.counters["share_pct"] = 100.0 * rate / limit;
    state.counters["requests_per_step"] = traffic.requests / kSteps;
    if (rate < 0.95 * limit) {
        state.SkipWithError("below 95 % of the line's limit");
    }
}

void BM_OnTime(benchmark::State& state)
{
    const std::unique_ptr<Line> line = OpenLine(state);
    if (!line) {
        return;
    }
    constexpr std::uint32_t kSteps = 12;
    constexpr std::int32_t kPeriod = 100 * kReadsPerStep;
    LinkMonitorDrive drive;
    int early = 0;
    int late = 0;
    std::uint32_t worst = 0;
    for (auto _ : state) {
        SamplingEngine engine(Measurement(kPeriod), drive, SystemClock());
        while (engine.Steps() < kSteps && !engine.Stopped()) {
            if (!engine.RunDueStep()) {
                continue;
            }
            const std::uint32_t due = (engine.Steps() - 1) * static_cast<std::uint32_t>(kPeriod);
            const std::uint32_t started = engine.LastStepStart();
            early += started < due ? 1 : 0;
            late += started >= due + static_cast<std::uint32_t>(kPeriod) ? 1 : 0;
            worst = std::max(worst, started >= due ? started - due : 0u);
        }
    }
    state.counters["early_steps"] = early;
    state.counters["late_steps"] = late;
    state.counters["worst_delay_ms"] = worst;
    if (early != 0 || late != 0) {
        state.SkipWithError("a step started before its time or a sampling time late");
    }
}

BENCHMARK(BM_BackToBack)->Arg(19200)->Arg(9600)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnTime)->Arg(19200)->Arg(9600)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
