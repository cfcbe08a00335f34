// A generated 1,000-record model file opened into a shown document window, and
// saved from its grid.
#include "editor/EditorTexts.h"
#include "editor/windows/EditorMessage.h"
#include "editor/windows/MDIfrmVellum.h"
#include "editor/windows/frmPrFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Writes the model file into the temporary directory and returns its path. The header's count of
// 1000 matches the loop below.
QString Generated(const QTemporaryDir& dir)
{
    QByteArray bytes = "[Inverter]\r\nName=VQ-B100\r\nTypeCode=\r\nVCapacity=4\r\nCode=0025\r\n"
                       "Capacity0=0.4\r\nICapacity0=1.5\r\nOption0=xx\r\nSoftWareVersion=1\r\nParamater=1000\r\n"
                       "[Paramater]\r\n";
    // The first field, i % 3, equals the number of conditions appended to the record, so about a
    // third of the records have none, one or two.
    for (int i = 0; i < 1000; ++i) {
        bytes += QByteArray::number(i % 3) + "," + QByteArray::number(i) + "," + QByteArray::number(1000 + i) +
                 ",Parameter " + QByteArray::number(i) + ",Hz,0.01,0.1,-1,60,255,1,2,0,400,9999,0";
        if (i % 3 >= 1) {
            bytes += ",MODE,0,1";
        }
        if (i % 3 == 2) {
            bytes += ",160,2,1,3";
        }
        bytes += "\r\n";
    }
    const QString path = dir.filePath("BENCH.INE");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

class Editor {
public:
    Editor()
    {
        // setPath affects only QSettings objects created later, so it comes before Start.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        // Answers No to each request that reaches the hook, as nobody is there to press a button.
        SetBoxHook([](const BoxRequest&) { return BoxAnswer::No; });
        path = Generated(dir);
        main.Start(QString());
    }

    // Declared before main so that it is destroyed after it; its destructor removes the folder
    // with the generated file.
    QTemporaryDir dir;
    QString path;
    MDIfrmVellum main{QDir::currentPath()};
};

void BM_OpenIntoAShownWindow(benchmark::State& state)
{
    Editor editor;
    for (auto _ : state) {
        if (!editor.main.OpenParamFile(editor.path)) {
            state.SkipWithError("open failed");
            // SkipWithError does not leave the loop by itself.
            break;
        }
        QApplication::processEvents();
        // Closing the document is kept off the clock, and each iteration starts with the previous
        // window closed.
        state.PauseTiming();
        editor.main.Area().closeActiveSubWindow();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenIntoAShownWindow)->Unit(benchmark::kMillisecond);

void BM_SaveFromTheGrid(benchmark::State& state)
{
    Editor editor;
    editor.main.OpenParamFile(editor.path);
    frmPrFile* doc = editor.main.ActiveDocument();
    // A separate target leaves the opened file as it was.
    const QString out = editor.dir.filePath("OUT.INE");
    for (auto _ : state) {
        if (!doc->Save(out)) {
            state.SkipWithError("save failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveFromTheGrid)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Must exist before any Editor creates its window. It also takes Qt's own options out of argv
    // before the benchmark library reads the rest.
    QApplication app(argc, argv);
    SetEditorLanguageBase(kEditorEnglish);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
