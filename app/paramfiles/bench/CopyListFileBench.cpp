// The Copy of a 1,000-parameter comma-separated file into the all list of the same
// model (a generated model file): the file read, every row's updated value stored,
// range-checked and written into its cell, window events let through after each
// parameter. Target: under 50 ms.
#include "app/core/testsupport/BoxRecorder.h"
#include "app/paramfiles/FileColumnCopy.h"
#include "app/paramfiles/ListFileReader.h"
#include "app/paramfiles/ListFileWriter.h"
#include "app/params/ListGridLook.h"
#include "app/params/ListRows.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/params/testsupport/ListModel.h"
#include "platform/testsupport/TempDir.h"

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
        records.push_back("0," + n + "," + n + ",Generated parameter " + n + ",Hz,0.01,-1,-1," +
                          std::to_string(i % 400) + ",1,0,1,0,400");
    }
    return records;
}

void BM_CopyListFile1000(benchmark::State& state)
{
    ListModelFixture model;
    model.Configure(GeneratedRecords());
    for (std::size_t d = 0; d < model.Data().Values.size(); ++d) {
        model.Data().Values[d].Present = static_cast<float>(d % 400) + 0.125f;
        model.Data().Values[d].Updated = static_cast<float>(d % 500);
    }
    FakeListWindow window;
    window.hooks.LetEventsThrough = [] { QApplication::processEvents(); };
    SetupGridColumns(window.grid);
    FillAllRows(window, 0, true);
    TempDir dir;
    const QString path = QString::fromStdString(dir.File("list.csv"));
    if (!SaveListCsv(window, path, 0)) {
        state.SkipWithError("the file could not be written");
        return;
    }
    BoxRecorder boxes;
    for (auto _ : state) {
        boxes.answers = {6};  // Yes to the overwrite question
        const ListFileRead read = ReadListFile(path, ListFileKind::Text);
        const ColumnCopyResult copied =
            CopyFileColumn(window, 0, SystemData().FileParams.at(0), 1, read.OldLayout == 1);
        if (!copied.Copied) {
            state.SkipWithError("the copy did not run");
            return;
        }
    }
    state.counters["rows"] = window.grid.MaxRows();
}

BENCHMARK(BM_CopyListFile1000)->Unit(benchmark::kMillisecond);

}  // namespace
