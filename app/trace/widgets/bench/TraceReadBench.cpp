// Reading a mode-1 trace (3960 sample words, about 4000 requests) through the read
// dialog from a drivesim paced at 19200 baud, as the trace window reads it. Beside the
// time, the counters give the wire time of the station's characters both ways (12 bits
// a character), drivesim's asked-for reply waits and the bound 1.1 x (wire + waits);
// the second run presses Esc part-way and counts how many word times the dialog took
// to end after it (at most two).
// Run with KELDARE_SOURCE_DIR set to the source tree and KELDARE_PROGRAM_DIR to the
// program folder of the build.
#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/CommLine.h"
#include "app/link/LinkSession.h"
#include "app/link/OperationProcedures.h"
#include "app/trace/widgets/frmTraceRead.h"
#include "platform/com/Activation.h"
#include "platform/com/testsupport/TempRegistry.h"
#include "server/bridge/testsupport/BridgeServer.h"
#include "tools/drivesim/harness/DrivesimProcess.h"
#include "tools/drivesim/harness/TrafficCounts.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr double kBitsPerChar = 12.0;
constexpr double kBaud = 19200.0;
constexpr int kCancelWord = 400;

void BM_TraceRead(benchmark::State& state)
{
    const bool cancel = state.range(0) != 0;
    const char* source = std::getenv("KELDARE_SOURCE_DIR");
    if (source == nullptr) {
        state.SkipWithError("set KELDARE_SOURCE_DIR to the source tree");
        return;
    }
    TempRegistry registry;
    if (comrt::CallServerRegistration(BridgePath(), false) != S_OK ||
        comrt::CallServerRegistration(ProgramFile("libTalInvAut.so"), false) != S_OK) {
        state.SkipWithError("servers not registered (set KELDARE_PROGRAM_DIR to the program folder)");
        return;
    }
    Settings().LanguageBase = kLanguageEnglish;
    BuildConstantTables();
    std::string error;
    auto drive = drivesim::DrivesimProcess::Start({"--models", std::string(source) + "/data/files/us", "--station",
                                                   "0:VQ-P340@3.7", "--baud", "19200"},
                                                  error);
    if (!drive) {
        state.SkipWithError(error.c_str());
        return;
    }
    drive->UseAsPort(1);
    StationInfo& entry = SystemData().StationTable.Station[0];
    entry.ModelName.Assign(QStringLiteral("VQ-P340"));
    entry.Capacity = 3.7f;
    BuildConfiguredStationList();
    SystemData().CurrentStation = 0;
    QString text;
    if (CommOpen(text) != 0) {
        state.SkipWithError(text.toUtf8().constData());
        return;
    }
    (void)drive->Command("set 0 531 1");
    BoxRecorder boxes;
    drivesim::TrafficCounts traffic;
    int result = 0;
    std::size_t words = 0;
    double afterCancelMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        (void)drive->Command("traffic reset");
        std::vector<std::int16_t> data;
        int trigger = -1;
        IndexedWords params{520, std::vector<std::int16_t>(17)};
        IndexedWords info{0, std::vector<std::int16_t>(4)};
        QElapsedTimer sinceCancel;
        frmTraceRead* self = nullptr;
        frmTraceRead form(TraceHooks(), [&](int address, std::int16_t& word) {
            if (cancel && self != nullptr && address == kTraceSampleArea + 2 * kCancelWord) {
                QTimer::singleShot(0, self, [&sinceCancel, self] {
                    sinceCancel.start();
                    QTest::keyClick(self, Qt::Key_Escape);
                });
            }
            return ReadTraceMemory(0, address, word);
        });
        self = &form;
        form.TraceCount = 0;
        state.ResumeTiming();
        result = form.ReadTraceData(data, trigger, params, info);
        state.PauseTiming();
        afterCancelMs = cancel ? static_cast<double>(sinceCancel.nsecsElapsed()) / 1e6 : 0.0;
        words = data.size();
        traffic = drivesim::ParseTraffic(drive->Command("traffic 0"));
        state.ResumeTiming();
    }
    const double wireMs = traffic.WireMs(kBaud, kBitsPerChar);
    const double wordMs = traffic.requests > 0 ? (wireMs + traffic.waitMs) / traffic.requests : 0.0;
    state.counters["result"] = result;
    state.counters["words"] = static_cast<double>(words);
    state.counters["requests"] = traffic.requests;
    state.counters["wire_ms"] = wireMs;
    state.counters["wait_ms"] = traffic.waitMs;
    state.counters["bound_ms"] = 1.1 * (wireMs + traffic.waitMs);
    if (cancel) {
        state.counters["after_cancel_ms"] = afterCancelMs;
        state.counters["after_cancel_words"] = wordMs > 0 ? afterCancelMs / wordMs : 0.0;
    }
    CommClose();
    CoFreeUnusedLibraries();
}

BENCHMARK(BM_TraceRead)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
