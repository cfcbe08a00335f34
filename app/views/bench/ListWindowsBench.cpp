// Opening the all list and the functional list of the largest shipped model (VQ-P340,
// 675 definition records) on the offscreen platform, and their refresh after a station
// change to another model (VQ-M440) and back: definitions read, every row written,
// window events let through after each row. Run with KELDARE_SOURCE_DIR set to the
// source tree.
#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/ModelFiles.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/ListIdentity.h"
#include "app/params/testsupport/QuietPanel.h"
#include "app/views/frmAlllist.h"
#include "app/views/frmKinoulist.h"
#include "grid/GridModel.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

void Configure(int station, const char* model, float capacity)
{
    StationInfo& entry = SystemData().StationTable.Station[static_cast<std::size_t>(station)];
    entry.ModelName.Assign(QString::fromUtf8(model));
    entry.Capacity = capacity;
    entry.ParamCount = static_cast<std::int16_t>(
        ModelTable().Models[static_cast<std::size_t>(FindModel(QString::fromUtf8(model)))].Paramater);
}

// Station 0 the largest shipped model, station 1 another; false when the data is not there.
bool ShippedStations(benchmark::State& state)
{
    const char* source = std::getenv("KELDARE_SOURCE_DIR");
    if (source == nullptr) {
        state.SkipWithError("set KELDARE_SOURCE_DIR to the source tree");
        return false;
    }
    Settings().ProgramDir = QString::fromUtf8(source) + QStringLiteral("/data");
    Settings().LanguageBase = kLanguageEnglish;
    Settings().InvFilePath = QStringLiteral("*.INE");
    BuildConstantTables();
    ListModelFiles();
    LoadModelTable();
    Configure(0, "VQ-P340", 0.75f);
    Configure(1, "VQ-M440", 2.2f);
    BuildConfiguredStationList();
    BuildStationParamData(SystemData().ConfiguredCount);
    SystemData().CurrentStation = 0;
    return true;
}

ListHooks EventsLetThrough()
{
    ListHooks hooks;
    hooks.LetEventsThrough = [] { QApplication::processEvents(); };
    return hooks;
}

template <typename Form>
void BM_Open(benchmark::State& state)
{
    if (!ShippedStations(state)) {
        return;
    }
    QuietPanel panel;
    int rows = 0;
    for (auto _ : state) {
        ClearListIdentity(QStringLiteral("1"));
        ClearListIdentity(QStringLiteral("2"));
        Form list({panel, EventsLetThrough()});
        list.resize(1000, 600);
        list.show();
        QApplication::processEvents();
        rows = list.Grid().MaxRows();
    }
    state.counters["rows"] = rows;
}

template <typename Form>
void BM_StationChange(benchmark::State& state)
{
    if (!ShippedStations(state)) {
        return;
    }
    QuietPanel panel;
    Form list({panel, EventsLetThrough()});
    list.resize(1000, 600);
    list.show();
    QApplication::processEvents();
    for (auto _ : state) {
        SystemData().CurrentStation = 1 - SystemData().CurrentStation;
        list.RefreshForStation();
        QApplication::processEvents();
    }
}

BENCHMARK(BM_Open<frmAlllist>)->Name("OpenAllList")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<frmKinoulist>)->Name("OpenFunctionalList")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StationChange<frmAlllist>)->Name("AllListOtherModel")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StationChange<frmKinoulist>)->Name("FunctionalListOtherModel")->Unit(benchmark::kMillisecond);

}  // namespace
