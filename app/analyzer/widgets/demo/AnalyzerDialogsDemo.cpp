// The analyzer's safety sheet, and its run dialog with step 1 read and step 2
// oscillating on a stand-in drive, saved as pictures:
//   analyzer_dialogs_demo SHEET.png RUN.png [English|Japanese]
#include "app/analyzer/AnalyzerStart.h"
#include "app/analyzer/testsupport/AnalyzerFakes.h"
#include "app/analyzer/widgets/frmAnalyzeProgress.h"
#include "app/analyzer/widgets/frmAnalyzeStart.h"
#include "app/core/Settings.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/DriveRuns.h"
#include "app/params/testsupport/DemoStart.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: analyzer_dialogs_demo SHEET.png RUN.png [English|Japanese]\n");
        return 2;
    }
    const bool japanese = DemoAsksJapanese(argc, argv, 3);
    if (japanese) {
        Settings().UiFontName = QStringLiteral("Noto Sans CJK JP");
        QApplication::setFont(QFont(Settings().UiFontName, 9));
    }
    (void)StartDemo(japanese);

    SystemData().StationTable.Station[3].ModelName.Assign(QStringLiteral("VQ-P340"));
    frmAnalyzeStart sheet{TraceHooks()};
    sheet.TargetLabel().setText(AnalyzerTargetText(3));
    sheet.show();
    // The sheet is shown without exec(), so the pending show and layout events are run by hand
    // before the grab.
    QApplication::processEvents();
    const bool sheetSaved = sheet.grab().save(QString::fromLocal8Bit(argv[1]));
    sheet.close();

    bool runSaved = false;
    int polls = 0;
    FakeAnalyzerDrive drive;
    frmAnalyzeProgress* form = nullptr;
    // Step 1 runs through; step 2 oscillates until the picture is taken.
    drive.fault = [&](const std::string& call, int step) -> std::uint32_t {
        if (step == 2 && call == "Status") {
            // Set far above the 20 polls awaited, so that step 2 is still oscillating when the
            // picture is taken.
            drive.pollsPerStep = 1000;
            if (++polls == 20 && !runSaved) {
                runSaved = form->grab().save(QString::fromLocal8Bit(argv[2]));
                // The click is posted instead of made here, so that this status call returns to
                // the run before Cancel reaches it.
                QTimer::singleShot(0, form, [form] { form->CancelButton().click(); });
            }
        }
        return 0;
    };
    // The opener hands over the fake math, so the demo needs no library file.
    frmAnalyzeProgress dialog(TraceHooks(), drive, [] { return std::make_unique<FakeAnalyzerMath>(); });
    form = &dialog;
    AnalyzerResultTable result;
    (void)dialog.Analyzer(3, 0, 50, 10, result);
    // The run is cancelled on purpose and its answer does not count: the exit code tells only
    // whether both pictures were saved.
    return sheetSaved && runSaved ? 0 : 1;
}
