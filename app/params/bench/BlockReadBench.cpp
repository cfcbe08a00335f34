// Block Read of the whole shipped model VQ-M320 (2.2 kW) through both servers from a
// drivesim paced at 19200 baud. Beside the time, the counters give the wire time of
// the characters exchanged both ways (12 bits a character), drivesim's asked-for
// reply waits and the bound: 1.05 x wire time + the waits.
#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/ModelFiles.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/CommLine.h"
#include "app/params/ListBatch.h"
#include "app/params/ListFill.h"
#include "app/params/ListGridLook.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "platform/com/Activation.h"
#include "platform/com/testsupport/TempRegistry.h"
#include "server/bridge/testsupport/BridgeServer.h"
#include "tools/drivesim/harness/DrivesimProcess.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>

namespace {

constexpr double kBitsPerChar = 12.0;
constexpr double kBaud = 19200.0;

// Figures of one pass; a word missing from the answer leaves its figure at zero.
struct Traffic {
    double chars = 0;
    double waitMs = 0;
    double requests = 0;
};

// Reads the answer as words, each known one followed by its number; other words are passed over,
// so the order is free. For example "in 900 out 700 requests 40 wait_ms 200" gives chars 1600,
// requests 40 and waitMs 200.
Traffic ParseTraffic(const std::string& answer)
{
    std::istringstream in(answer);
    std::string word;
    Traffic t;
    double received = 0;
    double sent = 0;
    while (in >> word) {
        if (word == "in") {
            in >> received;
        } else if (word == "out") {
            in >> sent;
        } else if (word == "requests") {
            in >> t.requests;
        } else if (word == "wait_ms") {
            in >> t.waitMs;
        }
    }
    t.chars = received + sent;
    return t;
}

// Sets up the drive, the tables, the line and the filled list once, then times the batch read
// together with the traffic reset before it. SkipWithError does not leave the function, so each
// failed check returns before the loop is reached.
void BM_BlockReadWholeModel(benchmark::State& state)
{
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
    Settings().ProgramDir = QString::fromUtf8(source) + QStringLiteral("/data");
    Settings().LanguageBase = kLanguageEnglish;
    Settings().InvFilePath = QStringLiteral("*.INE");
    std::string error;
    auto drive = drivesim::DrivesimProcess::Start({"--models", Settings().ProgramDir.toStdString() + "/files/us",
                                                   "--station", "0:VQ-M320@2.2", "--baud", "19200"},
                                                  error);
    if (!drive) {
        state.SkipWithError(error.c_str());
        return;
    }
    drive->UseAsPort(1);
    BuildConstantTables();
    ListModelFiles();
    LoadModelTable();
    // The entry names the same model and capacity as the --station argument, so the list is filled
    // for the drive that answers.
    StationInfo& entry = SystemData().StationTable.Station[0];
    entry.ModelName.Assign(QStringLiteral("VQ-M320"));
    entry.Capacity = 2.2f;
    entry.ParamCount =
        static_cast<std::int16_t>(ModelTable().Models[static_cast<std::size_t>(FindModel("VQ-M320"))].Paramater);
    BuildConfiguredStationList();
    BuildStationParamData(SystemData().ConfiguredCount);
    SystemData().CurrentStation = 0;
    LoadModelDefinitions(1);
    QString text;
    if (CommOpen(text) != 0) {
        state.SkipWithError(text.toUtf8().constData());
        return;
    }
    FakeListWindow window;
    SetupGridColumns(window.grid);
    FillList(window, true);
    Traffic traffic;
    std::size_t failures = 0;
    // The reset at the start of each pass keeps the counters below to the last pass instead of a
    // sum; fetching the traffic is kept out of the time.
    for (auto _ : state) {
        (void)drive->Command("traffic reset");
        failures = RunListBatch(window, BatchOperation::Read, false).Failures.size();
        state.PauseTiming();
        traffic = ParseTraffic(drive->Command("traffic"));
        state.ResumeTiming();
    }
    // 1600 characters make 1600 x 12 / 19200 x 1000 = 1000 ms; with 200 ms of waits the bound is
    // 1250 ms.
    const double wireMs = traffic.chars * kBitsPerChar / kBaud * 1000.0;
    state.counters["rows"] = window.grid.MaxRows();
    state.counters["requests"] = traffic.requests;
    state.counters["failures"] = static_cast<double>(failures);
    state.counters["wire_ms"] = wireMs;
    state.counters["wait_ms"] = traffic.waitMs;
    state.counters["bound_ms"] = 1.05 * wireMs + traffic.waitMs;
    // CoFreeUnusedLibraries unloads only servers no longer in use, so the line is closed first.
    CommClose();
    CoFreeUnusedLibraries();
}

// With a fixed count the library does not search for one, so the setup runs once for the three
// passes.
BENCHMARK(BM_BlockReadWholeModel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    // Chosen before QGuiApplication is built, which reads it to pick the platform plugin. A value
    // already set is kept; otherwise the run needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
