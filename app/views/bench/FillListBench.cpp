// A full fill of a 1,000-row all list (a generated model file) into the grid model
// and its view on the offscreen platform: every cell written, row heights fitted to
// the wrapped names, window events let through after each row. Target: under 50 ms.
#include "app/params/ListFill.h"
#include "app/params/testsupport/ListModel.h"
#include "app/params/testsupport/QuietPanel.h"
#include "app/views/frmAlllist.h"
#include "grid/GridModel.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kRows = 1000;

std::vector<std::string> GeneratedRecords()
{
    std::vector<std::string> records;
    for (int i = 0; i < kRows; ++i) {
        const std::string n = std::to_string(1000 + i);
        const std::string name = i % 4 == 0
                                     ? "Generated parameter " + n + " whose name is long enough to wrap in its column"
                                     : "Generated parameter " + n;
        records.push_back("0," + n + "," + n + "," + name + ",Hz,0.01,-1,-1," + std::to_string(i % 400) +
                          ",1,0,1,0,400");
    }
    return records;
}

void BM_FillList1000(benchmark::State& state)
{
    ListModelFixture model;
    model.Configure(GeneratedRecords());
    for (std::size_t d = 0; d < model.Data().Values.size(); ++d) {
        model.Data().Values[d].Present = static_cast<float>(d % 400) + 0.125f;
        model.Data().Values[d].Updated = d % 3 == 0 ? 12.5f : -1.0f;
    }
    QuietPanel panel;
    ListHooks hooks;
    hooks.LetEventsThrough = [] { QApplication::processEvents(); };
    frmAlllist list({panel, hooks});
    list.resize(900, 600);
    list.show();
    QApplication::processEvents();
    if (list.Grid().MaxRows() != kRows) {
        state.SkipWithError("the list does not have 1,000 rows");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        list.Grid().SetMaxRows(0);
        QApplication::processEvents();
        state.ResumeTiming();
        FillList(list, true);
        QApplication::processEvents();
    }
    state.counters["rows"] = list.Grid().MaxRows();
}

BENCHMARK(BM_FillList1000)->Unit(benchmark::kMillisecond);

}  // namespace
