// Takes pictures of the auto-tuning window with its stage panels, of the progress
// box in stage 2 and, when asked, of the tuning parameter dialog that Check opens and
// of the box Check shows once Pr.71 = 0 keeps FWD off, on a sample VQ-L3 station whose
// tuning parameters are set, without the main window or a drive:
//   autotune_demo DATA_DIR en|ja WINDOW.png BOX.png [DIALOG.png [REFUSED.png]]
#include "app/diagnosis/testrun/widgets/frmATuneDialog1.h"
#include "app/diagnosis/testrun/widgets/frmAutoTune.h"
#include "app/diagnosis/testrun/widgets/frmAutoTuning.h"
#include "app/params/testsupport/QuietPanel.h"
#include "app/link/DriveRuns.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/StationParamAccess.h"
#include "app/params/testsupport/DemoStart.h"
#include "app/core/widgets/MessageBoxes.h"
#include "app/core/widgets/frmError.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

namespace {

// A drive in the second stage of its tuning.
class DemoLink : public TestRunLink {
public:
    bool Online() override { return true; }
    bool Excluded(int) override { return false; }
    int RunState(int) override { return 1; }
    std::uint32_t SendRunCommand(int, int) override { return 0; }
    std::uint32_t ReadFrequency(int, FrequencyReading&) override { return 0; }
    std::uint32_t WriteFrequency(int, float) override { return 0; }
    std::uint32_t ReadE2Rom(int, const QString&, QString&) override { return 0; }
    std::uint32_t ReadMonitor(int, int, MonitorReading&) override { return 0; }
    std::uint32_t ReadAutoTuneStatus(int, std::int16_t& status) override
    {
        status = 2;
        return 0;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: autotune_demo DATA_DIR en|ja WINDOW.png BOX.png [DIALOG.png [REFUSED.png]]\n");
        return 2;
    }
    if (!StartDemo(DemoAsksJapanese(argc, argv, 2), QString::fromUtf8(argv[1]), QStringLiteral("VQ-L320"), 0.75f)) {
        return 1;
    }
    LoadModelDefinitions();
    const float values[][2] = {{9, 3.2f}, {71, 3}, {80, 0.75f}, {81, 4}, {83, 200}, {84, 60}, {96, 1}};
    for (const auto& v : values) {
        (void)SetStationParam(0, static_cast<int>(v[0]), v[1]);
    }
    (void)SetStationParam(0, 83, 200, 220);

    QuietPanel panel;
    bool dialogSaved = argc < 6;
    AutoTuneHooks hooks;
    if (argc >= 6) {
        hooks.ShowParameterDialog = [&] {
            QTimer::singleShot(0, [&] {
                if (auto* dialog = QApplication::activeModalWidget()) {
                    dialogSaved = dialog->grab().save(QString::fromUtf8(argv[5]));
                    dialog->close();
                }
            });
            ShowTuneParameterDialog({panel, {}}, nullptr);
        };
    }
    frmAutoTune window(std::make_shared<DemoLink>(), hooks);
    window.resize(820, 560);
    window.TuneActivate();
    window.Check();
    window.show();
    window.Start(0);
    frmAutoTuning* box = window.ProgressBox();
    if (box == nullptr) {
        std::fprintf(stderr, "the tuning did not start\n");
        return 1;
    }
    box->TickNow();
    bool saved = window.grab().save(QString::fromUtf8(argv[3]));
    saved = box->grab().save(QString::fromUtf8(argv[4])) && saved;
    box->reject();
    (void)DriveRuns().StopAll();
    if (argc >= 7) {
        // Pr.71 = 0: Check leaves FWD off and says why in a box, taken as it shows.
        (void)SetStationParam(0, 71, 0);
        InstallMessageBoxes();
        bool refusedSaved = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* shown = dynamic_cast<frmError*>(QApplication::activeModalWidget())) {
                refusedSaved = shown->grab().save(QString::fromUtf8(argv[6]));
                shown->close();
            }
        });
        watch.start(50);
        window.Check();
        saved = refusedSaved && saved;
    }
    return saved && dialogSaved ? 0 : 1;
}
