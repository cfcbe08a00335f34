// Block Read, then Block Write with an updated value on every parameter, of the all
// list of the largest shipped model VQ-P340 (3.7 kW) as the user runs them: the list
// window open on the offscreen platform, the commands of its command bar, the modal
// batch window with its progress, through both servers to a drivesim paced at 19200
// baud. Beside the time, the counters give the wire time of the station's characters
// both ways (12 bits a character), the turnaround (drivesim's asked-for reply waits and
// 200 ms after each adjustment write) and the bound: 1.05 x (wire time + turnaround).
// Run with KELDARE_SOURCE_DIR set to the source tree and KELDARE_PROGRAM_DIR to the
// program folder of the build.
#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/ModelFiles.h"
#include "app/core/ReferenceRows.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/CommLine.h"
#include "app/link/ConfigurationProcedures.h"
#include "app/link/LinkSession.h"
#include "app/link/PollingService.h"
#include "app/params/BlockTransfer.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/params/testsupport/FakePollingHost.h"
#include "app/transfer/DriveTransferLink.h"
#include "app/transfer/TransferWindows.h"
#include "app/transfer/frmAllrw.h"
#include "app/views/frmAlllist.h"
#include "grid/GridModel.h"
#include "platform/com/Activation.h"
#include "platform/com/testsupport/TempRegistry.h"
#include "server/bridge/testsupport/BridgeServer.h"
#include "tools/drivesim/harness/DrivesimProcess.h"
#include "tools/drivesim/harness/TrafficCounts.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr double kBitsPerChar = 12.0;
constexpr double kBaud = 19200.0;
constexpr double kAdjustWaitMs = 200.0;
constexpr int kAnswerOk = 1;

// Counts the adjustment writes, each followed by the link's 200 ms wait.
class CountingLink final : public DriveTransferLink {
public:
    std::uint32_t WriteAdjust(int station, int paramNo, float analog, float offsetGain, ParamTexts& texts) override
    {
        ++adjustWrites;
        return DriveTransferLink::WriteAdjust(station, paramNo, analog, offsetGain, texts);
    }
    int adjustWrites = 0;
};

// Station 0 the largest shipped model at 3.7 kW, on both sides of the line.
bool ConfigureStation()
{
    BuildConstantTables();
    ListModelFiles();
    LoadModelTable();
    const int model = FindModel(QStringLiteral("VQ-P340"));
    if (model < 0) {
        return false;
    }
    StationInfo& entry = SystemData().StationTable.Station[0];
    entry.ModelName.Assign(QStringLiteral("VQ-P340"));
    entry.Capacity = 3.7f;
    entry.ParamCount = static_cast<std::int16_t>(ModelTable().Models[static_cast<std::size_t>(model)].Paramater);
    BuildConfiguredStationList();
    BuildStationParamData(SystemData().ConfiguredCount);
    SystemData().CurrentStation = 0;
    LoadModelDefinitions(WkAllList);
    return true;
}

void BM_ListBlockTransfer(benchmark::State& state)
{
    const bool write = state.range(0) != 0;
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
                                                   "--station", "0:VQ-P340@3.7", "--baud", "19200"},
                                                  error);
    if (!drive) {
        state.SkipWithError(error.c_str());
        return;
    }
    drive->UseAsPort(1);
    if (!ConfigureStation()) {
        state.SkipWithError("the shipped model VQ-P340 is missing");
        return;
    }
    QString text;
    if (CommOpen(text) != 0) {
        state.SkipWithError(text.toUtf8().constData());
        return;
    }
    (void)ReleaseAccessLevels(0);
    LinkSession().OnlineFlag = -1;
    InstallPolling(std::make_unique<FakePollingHost>());
    BoxRecorder boxes;
    FakePanel panel;
    CountingLink link;
    BatchResults results;
    ListHooks hooks = TransferHooks();
    hooks.Batch = [&link, &results](ListWindow& window, BatchOperation op, bool present) {
        return AllrwSet(link, results, window, op, present);
    };
    int failures = 0;
    hooks.ShowFailures = [&failures](BatchOperation, int count) { failures = count; };
    frmAlllist list({panel, hooks});
    list.resize(1000, 600);
    list.show();
    QApplication::processEvents();
    drivesim::TrafficCounts traffic;
    for (auto _ : state) {
        state.PauseTiming();
        failures = 0;
        boxes.answers = {kAnswerOk};
        if (write) {
            BlockReadList(list);
            for (ParamValue& v : SystemData().StationParams[0].Values) {
                v.Updated = v.Present;
            }
            failures = 0;
            boxes.answers = {kAnswerOk};
        }
        link.adjustWrites = 0;
        (void)drive->Command("traffic reset");
        state.ResumeTiming();
        if (write) {
            BlockWriteList(list);
        } else {
            BlockReadList(list);
        }
        state.PauseTiming();
        traffic = drivesim::ParseTraffic(drive->Command("traffic 0"));
        state.ResumeTiming();
    }
    const double wireMs = traffic.WireMs(kBaud, kBitsPerChar);
    const double turnaroundMs = traffic.waitMs + kAdjustWaitMs * link.adjustWrites;
    state.counters["rows"] = list.Grid().MaxRows();
    state.counters["requests"] = traffic.requests;
    state.counters["failures"] = failures;
    state.counters["wire_ms"] = wireMs;
    state.counters["turnaround_ms"] = turnaroundMs;
    state.counters["bound_ms"] = 1.05 * (wireMs + turnaroundMs);
    list.close();
    CommClose();
    CoFreeUnusedLibraries();
}

// 0 Block Read, 1 Block Write.
BENCHMARK(BM_ListBlockTransfer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
