// Block Read, then Block Write with an updated value on every parameter, of the all
// list of the largest shipped model VQ-P340 (3.7 kW) through both servers from a
// drivesim paced at 19200 baud. Beside the time, the counters give the wire time of
// the station's characters both ways (12 bits a character), the turnaround (drivesim's
// asked-for reply waits and 200 ms after each adjustment write) and the bound:
// 1.05 x (wire time + turnaround).
#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/ModelFiles.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/CommLine.h"
#include "app/link/ConfigurationProcedures.h"
#include "app/params/ListFill.h"
#include "app/params/ListGridLook.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/transfer/BatchMembers.h"
#include "app/transfer/BatchRuns.h"
#include "app/transfer/DriveTransferLink.h"
#include "app/transfer/testsupport/RecordingLink.h"
#include "platform/com/Activation.h"
#include "platform/com/testsupport/TempRegistry.h"
#include "server/bridge/testsupport/BridgeServer.h"
#include "tools/drivesim/harness/DrivesimProcess.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>

namespace {

// At 12 bits a character and 19200 baud the line carries 1600 characters a second, so each one
// costs 0.625 ms.
constexpr double kBitsPerChar = 12.0;
constexpr double kBaud = 19200.0;

// The figures of one traffic answer. A word the answer does not hold leaves its field at 0.
struct Traffic {
    double chars = 0;
    double waitMs = 0;
    double requests = 0;
};

// Reads the answer as pairs of a word and a number, in whatever order they come. A word it does
// not know is passed over, and the number behind it is then taken as a word and passed over too.
// "in 100 out 50 requests 7 wait_ms 20" gives 150 characters, 7 requests and 20 ms. A number that
// cannot be read fails the stream, which ends the loop with what was gathered so far.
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
    // Summed after the loop, so either direction may come first or be absent.
    t.chars = received + sent;
    return t;
}

// Counts the adjustment writes, each followed by the link's 200 ms wait.
class CountingLink final : public DriveTransferLink {
public:
    // Counted before the call is passed on, so a write that fails is counted as well.
    std::uint32_t WriteAdjust(int station, int paramNo, float analog, float offsetGain, ParamTexts& texts) override
    {
        ++adjustWrites;
        return DriveTransferLink::WriteAdjust(station, paramNo, analog, offsetGain, texts);
    }
    int adjustWrites = 0;
};

// Has to equal the wait the link makes after an adjustment write, or the bound is computed for
// another link. Five such writes add 1000 ms.
constexpr double kAdjustWaitMs = 200.0;

// Sets up one station against a freshly started drivesim, then times the batch alone. The setup
// works on the program's global settings and tables, so its order matters: paths and language,
// then the tables read through them, then the station, then the line. SkipWithError does not leave
// the function, which is why a return follows it each time.
void BM_BlockTransferWholeModel(benchmark::State& state)
{
    const BatchOperation op = state.range(0) == 0 ? BatchOperation::Read : BatchOperation::Write;
    const char* source = std::getenv("KELDARE_SOURCE_DIR");
    if (source == nullptr) {
        state.SkipWithError("set KELDARE_SOURCE_DIR to the source tree");
        return;
    }
    // Made before the two servers are registered and kept until the function returns, so it covers
    // the whole run.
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
    // The baud rate given here must agree with kBaud, and the model and capacity with the station
    // entry filled below. Otherwise the wire time or the parameter list belongs to another setup.
    auto drive = drivesim::DrivesimProcess::Start({"--models", Settings().ProgramDir.toStdString() + "/files/us",
                                                   "--station", "0:VQ-P340@3.7", "--baud", "19200"},
                                                  error);
    if (!drive) {
        state.SkipWithError(error.c_str());
        return;
    }
    drive->UseAsPort(1);
    BuildConstantTables();
    ListModelFiles();
    LoadModelTable();
    // Station 0 is the one drivesim was told to answer for.
    StationInfo& entry = SystemData().StationTable.Station[0];
    entry.ModelName.Assign(QStringLiteral("VQ-P340"));
    entry.Capacity = 3.7f;
    entry.ParamCount =
        static_cast<std::int16_t>(ModelTable().Models[static_cast<std::size_t>(FindModel("VQ-P340"))].Paramater);
    // The station data is sized by ConfiguredCount, so the list of configured stations is built
    // before it.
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
    (void)ReleaseAccessLevels(0);
    Traffic traffic;
    std::size_t failures = 0;
    int adjustWrites = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // New in each iteration, so entries and the count of adjustment writes start from nothing.
        BatchResults results;
        RecordingFrame frame;
        CountingLink link;
        // A Block Write needs values to send. An untimed Block Read fetches the present ones and
        // each is copied to its updated value, so the drive is sent what it already holds.
        if (op == BatchOperation::Write) {
            BatchJob read = JobForWindow(link, results, frame, window, false);
            RunBlockRead(read);
            for (ParamValue& v : SystemData().StationParams[0].Values) {
                v.Updated = v.Present;
            }
        }
        // Made after the preparing read, and the traffic counters are reset after that, so only
        // the timed batch is counted.
        BatchJob job = JobForWindow(link, results, frame, window, false);
        (void)drive->Command("traffic reset");
        state.ResumeTiming();
        RunBatch(job, op);
        state.PauseTiming();
        // These results are overwritten in each iteration; the counters below describe the last
        // one, not a sum or a mean.
        failures = static_cast<std::size_t>(BatchEntryCount(job, op));
        adjustWrites = link.adjustWrites;
        traffic = ParseTraffic(drive->Command("traffic 0"));
        state.ResumeTiming();
    }
    // 3200 characters x 12 / 19200 x 1000 gives 2000 ms.
    const double wireMs = traffic.chars * kBitsPerChar / kBaud * 1000.0;
    const double turnaroundMs = traffic.waitMs + kAdjustWaitMs * adjustWrites;
    state.counters["rows"] = window.grid.MaxRows();
    state.counters["requests"] = traffic.requests;
    state.counters["failures"] = static_cast<double>(failures);
    state.counters["wire_ms"] = wireMs;
    state.counters["turnaround_ms"] = turnaroundMs;
    // With 2000 ms on the wire and 400 ms of turnaround the bound is 2520 ms. It is only reported
    // beside the time; nothing here compares the two.
    state.counters["bound_ms"] = 1.05 * (wireMs + turnaroundMs);
    // The line is closed first, because COM unloads only those libraries that have no object left
    // in use.
    CommClose();
    CoFreeUnusedLibraries();
}

// 0 Block Read, 1 Block Write.
BENCHMARK(BM_BlockTransferWholeModel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// The platform is chosen when the QGuiApplication is constructed, so the variable has to be set
// before it. A value already in the environment is kept, so the bench can still be run on a real
// display.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
