// The trace set-up windows of a VQ-P340 station, saved as pictures: the settings
// dialog, the parameter sheet (also at its smallest) and the display references dialog,
// in either language: trace_setup_demo DATA_DIR OUT_PREFIX [en|ja] writes
// OUT_PREFIX-settings.png, OUT_PREFIX-sheet.png, OUT_PREFIX-sheet-least.png and
// OUT_PREFIX-references.png.
#include "app/core/ReferenceRows.h"
#include "app/core/ReferenceTables.h"
#include "app/core/TraceTables.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/testsupport/DemoStart.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/trace/TraceState.h"
#include "app/trace/TraceStation.h"
#include "app/trace/widgets/frmTraceScale.h"
#include "app/trace/widgets/frmTraceSet1.h"
#include "app/trace/widgets/frmTraceSet2.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>

#include <cstdio>

// Sets up the tables and the trace state first, then builds each window and saves its picture.
// Returns 2 for missing arguments, 1 when the start, the monitor items or a picture fails, and 0
// when all pictures are saved.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: trace_setup_demo DATA_DIR OUT_PREFIX [en|ja]\n");
        return 2;
    }
    const bool ja = DemoAsksJapanese(argc, argv, 3);
    const QString out = QString::fromUtf8(argv[2]);
    if (!StartDemo(ja, QString::fromUtf8(argv[1]), QStringLiteral("VQ-P340"), 3.7f)) {
        return 1;
    }
    // The table names go into the settings before ReadMonitorItemTable and ReadTraceTables run;
    // the two terminal tables have one name for both languages.
    Settings().MoniDatFileName = ja ? QStringLiteral("MONIDATJ.TBL") : QStringLiteral("MONIDATE.TBL");
    Settings().TraceStatFileName = ja ? QStringLiteral("TrcStatJ.TBL") : QStringLiteral("TrcStatE.TBL");
    Settings().TraceTrig1FileName = ja ? QStringLiteral("TrcTrg1J.TBL") : QStringLiteral("TrcTrg1E.TBL");
    Settings().TraceTrig2FileName = ja ? QStringLiteral("TrcTrg2J.TBL") : QStringLiteral("TrcTrg2E.TBL");
    Settings().TraceDiFileName = QStringLiteral("TrcInput.TBL");
    Settings().TraceDoFileName = QStringLiteral("TrcOutpt.TBL");
    if (ja) {
        // Set before the first window is built, so all of them are laid out with a font that has
        // Japanese glyphs.
        QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK JP"), 9));
    }
    int err = 0;
    if (!ReadMonitorItemTable(err)) {
        std::fprintf(stderr, "no monitor items (%d)\n", err);
        return 1;
    }
    // The terminal tables are not needed here; the trigger tables come before them.
    (void)ReadTraceTables(err);
    LoadModelDefinitions(WkTraceSettings2);
    PutFactoryValues();
    InitTrace();
    TraceInfo& station = TraceState().TraceStation;
    station.ModelCode = 37;
    (void)LoadTraceParams();
    // Sampling mode 2 with two sources, the trigger 30 % up on a falling signal.
    TraceParamTable& work = TraceState().TraceWorkParams;
    // `work` refers to the table inside TraceState, so the edits below land in the shared state.
    // It starts as a copy of the loaded parameters, and only the five listed ones are then set.
    work = TraceParams();
    // Each pair is a parameter number and its value.
    for (auto [pr, value] : {std::pair{520, 1.0f}, {521, 2.0f}, {531, 2.0f}, {534, 1030.0f}, {535, 1.0f}}) {
        SetTraceParam(pr, work, value);
    }

    bool ok = true;
    {
        // The block destroys the settings dialog before the parameter sheet is built.
        frmTraceSet1 settings(TraceSetupHooks{});
        // The call stands left of `&& ok`, so a picture is still attempted after an earlier one
        // failed, while the failure stays in the result.
        ok = SaveDemoPicture(settings, out + QStringLiteral("-settings.png")) && ok;
    }
    // Declared before the sheet that is given it, and therefore destroyed after it.
    FakePanel panel;
    frmTraceSet2 sheet({panel, ListHooks{}}, TraceSetupHooks{});
    sheet.resize(900, 620);
    ok = SaveDemoPicture(sheet, out + QStringLiteral("-sheet.png")) && ok;
    // Shrinks the same sheet to its own minimum, to show the layout at its tightest.
    sheet.resize(sheet.minimumSize());
    ok = SaveDemoPicture(sheet, out + QStringLiteral("-sheet-least.png")) && ok;

    TraceInfo& data = TraceState().TraceDataInfo;
    // Model code and rated current go in first, because SetTraceReferenceDefaults is handed
    // nothing but this record.
    data.ModelCode = 37;
    data.RatedCurrent = 16.5f;
    SetTraceReferenceDefaults(data);
    frmTraceScale references{TraceHooks()};
    ok = SaveDemoPicture(references, out + QStringLiteral("-references.png")) && ok;
    // The same record with another model code: the defaults are set again and a new dialog is
    // built, which gives a further picture with the suffix -references-frequency.
    data.ModelCode = 85;
    SetTraceReferenceDefaults(data);
    frmTraceScale frequency{TraceHooks()};
    ok = SaveDemoPicture(frequency, out + QStringLiteral("-references-frequency.png")) && ok;
    return ok ? 0 : 1;
}
