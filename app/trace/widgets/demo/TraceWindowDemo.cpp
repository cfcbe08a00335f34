// The trace window showing a loaded trace in two screens, the first on its analog page
// with both cursors' readouts, the second on its terminal page, saved as a picture:
// trace_window_demo OUT.png [English|Japanese] [SCREENS [WIDTHxHEIGHT]]; more screens show
// the analog page again. Run with KELDARE_SOURCE_DIR set to the source tree (the shipped
// monitor-item and trace tables).
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/ReferenceTables.h"
#include "app/core/Settings.h"
#include "app/core/TraceTables.h"
#include "app/trace/TraceFile.h"
#include "app/trace/widgets/TracePanel.h"
#include "app/trace/widgets/frmTrace.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A mode-2 trace of 400 samples 2 ms apart: speed, current, the input and output words.
std::vector<TraceValueRow> Rows(TraceInfo& info)
{
    // The settings loop overwrites seven entries of the table that this call fills. The values 1,
    // 2, 15 and 16 for 520 to 523 come again in row 0 below, so change both together.
    InitTraceParamTable(info.Params);
    const float settings[][2] = {{520, 1}, {521, 2}, {522, 15}, {523, 16}, {530, 2}, {531, 2}, {536, 30}};
    for (const auto& s : settings) {
        float v = s[1];
        (void)SetTraceParam(static_cast<int>(s[0]), info.Params, v);
    }
    // Row 0 is a heading, so 400 samples need 401 rows, and sample s sits at index s: sample 1 is
    // at 0 ms, sample 400 at 798 ms.
    std::vector<TraceValueRow> rows(401, TraceValueRow{});
    // 9999 stands in the six columns that get no samples; in the sample rows those columns stay
    // zero.
    rows[0] = {2, 1, 2, 15, 16, 9999, 9999, 9999, 9999, 9999, 9999};
    for (int s = 1; s <= 400; ++s) {
        auto& r = rows[static_cast<std::size_t>(s)];
        const double t = (s - 1) * 2.0;
        r[0] = static_cast<float>(t);
        // A straight climb that holds from 300 ms on: 750 at 150 ms, then 1500 to the end.
        r[1] = static_cast<float>(std::round(1500.0 * std::min(1.0, t / 300.0)));
        // Decays from 10 towards 4, rounded to hundredths. From 300 ms the part above 4 is cut to
        // 0.3 of itself, which gives a step from 4.5 at 298 ms to 4.15 at 300 ms.
        r[2] = static_cast<float>(std::round((4.0 + 6.0 * std::exp(-t / 120.0) * (t < 300 ? 1 : 0.3)) * 100) / 100);
        // Each bit is one terminal. Bit 0 is on from 40 ms and bit 2 from 120 ms until just before
        // 500 ms, so the word is 5 at 200 ms and 1 again at 500 ms.
        r[3] = static_cast<float>((t >= 40 ? 1 : 0) | (t >= 120 && t < 500 ? 4 : 0));
        r[4] = static_cast<float>((t >= 60 ? 1 : 0) | (t >= 300 ? 2 : 0));
    }
    return rows;
}

}  // namespace

// Returns 2 for missing arguments or source folder, 1 when a table, the trace file or the picture
// fails, and 0 once the picture is saved.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const char* source = std::getenv("KELDARE_SOURCE_DIR");
    if (argc < 2 || source == nullptr) {
        std::fprintf(stderr, "usage: KELDARE_SOURCE_DIR=SRC trace_window_demo OUT.png [English|Japanese]\n");
        return 2;
    }
    const bool japanese =
        argc > 2 && QString::fromLocal8Bit(argv[2]).compare(QStringLiteral("Japanese"), Qt::CaseInsensitive) == 0;
    // The table readers below are given no file names, so the language, folder and names must be
    // set before they run.
    SettingsState& settings = Settings();
    settings.LanguageBase = japanese ? kLanguageJapanese : kLanguageEnglish;
    settings.UiFontName = japanese ? QStringLiteral("Noto Sans CJK JP") : QStringLiteral("DejaVu Sans");
    settings.ProgramDir = QDir(QString::fromLocal8Bit(source)).filePath(QStringLiteral("data"));
    settings.ProgramDirOverride = settings.ProgramDir;
    settings.MoniDatFileName = japanese ? QStringLiteral("MONIDATJ.TBL") : QStringLiteral("MONIDATE.TBL");
    settings.TraceStatFileName = japanese ? QStringLiteral("TrcStatJ.TBL") : QStringLiteral("TrcStatE.TBL");
    settings.TraceTrig1FileName = japanese ? QStringLiteral("TrcTrg1J.TBL") : QStringLiteral("TrcTrg1E.TBL");
    settings.TraceTrig2FileName = japanese ? QStringLiteral("TrcTrg2J.TBL") : QStringLiteral("TrcTrg2E.TBL");
    settings.TraceDiFileName = QStringLiteral("program/TrcInput.TBL");
    settings.TraceDoFileName = QStringLiteral("program/TrcOutpt.TBL");
    BuildConstantTables();
    int error = 0;
    // A failed first read skips the second, so the number printed belongs to the read that failed.
    if (!ReadMonitorItemTable(error) || !ReadTraceTables(error)) {
        std::fprintf(stderr, "tables not read: %d\n", error);
        return 1;
    }

    TraceInfo info;
    info.ModelCode = 37;
    info.Capacity = 3.7f;
    info.RatedCurrent = 9.3f;
    info.Voltage = 200;
    SetTraceReferenceDefaults(info);
    const std::optional<std::string> bytes = WriteTraceFileBytes(info, 60, Rows(info));
    const QString file = QDir::temp().filePath(QStringLiteral("trace_window_demo.tdt"));
    QFile out(file);
    if (!bytes || !out.open(QIODevice::WriteOnly)) {
        return 1;
    }
    out.write(bytes->data(), static_cast<qint64>(bytes->size()));
    // The file must be closed before LoadTraceData opens it, since writes still in the buffer
    // would be missing.
    out.close();

    // Held to 1 to 4 screens: 9 gives 4, and a word that is no number reads as 0 and gives 1.
    const int screens = argc > 3 ? std::clamp(std::atoi(argv[3]), 1, 4) : 2;
    const QStringList size = QString::fromLocal8Bit(argc > 4 ? argv[4] : "1400x860").split(QLatin1Char('x'));
    // No hook is set here; frmTrace tests a hook before calling it, so it runs without a main
    // window.
    frmTrace window{TraceSetupHooks()};
    window.resize(size.value(0).toInt(), size.value(1).toInt());
    window.show();
    if (!window.LoadTraceData(file)) {
        return 1;
    }
    TracePanel& panel = window.Panel();
    panel.SetSplit(screens);
    // findData gives -1 when no entry carries 100, which leaves the list with nothing selected.
    panel.DivisionList().setCurrentIndex(panel.DivisionList().findData(100));
    TraceGraph& analog = panel.Screen(0);
    analog.ChannelButton(1).click();
    analog.ChannelButton(2).click();
    analog.ReadoutSelector().setCurrentIndex(1);
    panel.CursorBar(0).setValue(panel.CursorBar(0).maximum() / 5);
    panel.CursorBar(1).setValue(panel.CursorBar(1).maximum() / 2);
    for (int s = 1; s < screens; ++s) {
        panel.Screen(s).ChannelButton(s).click();
    }
    if (screens > 1) {
        TraceGraph& terminals = panel.Screen(1);
        terminals.SwitchPage();
        const int picks[] = {1, 3, 9, 12};
        // A pick beyond the end of a selector falls back to its last entry.
        for (int r = 0; r < 4; ++r) {
            terminals.TerminalSelector(r).setCurrentIndex(
                std::min(picks[r], terminals.TerminalSelector(r).count() - 1));
        }
    }
    // Nothing here calls Activated, so the poll timer never starts; this one call sets the status
    // text and buttons for the picture.
    window.PollStatus();
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
