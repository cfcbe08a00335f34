// The main window as the program starts it, without the splash and the first-start
// screens, for looking at it (and taking its picture):
//   main_window_demo [/LANG=English|/LANG=Japanese] [SYSTEM_FILE] [--online] [--open=KIND[,KIND...]]
//                    [--station=N] [--restore] [--least] [--edit] [--show=WINDOW]
// --online: after the start the window goes ONLINE and opens the all list.
// --open=KIND: after the start the child window of that kind opens (2 the functional list, ...);
// several kinds open one after the other (16,18 the trace window and its parameter sheet).
// --station=N: the station box steps to station N first.
// --restore: the system settings window is restored first, and each window opened
// maximised is restored. --least: the last window opened is made as small as it goes.
// --edit: then the Edit button (the individual list editor of an individual list).
// --show=WINDOW: over the main window, one of splash, inshal1, inshal2, kankyou,
// version, filemenu (the File menu opened with no child window), help (F1 pressed
// in the window that has the focus, e.g. a list opened with --open=1), stoprefused or
// offlinerefused (a run on station 03 whose stand-in drive refuses its stop for four
// seconds, then takes it: the refused-stop box, or the box of OFFLINE refused, with the
// title strip's note, then the box saying the stop was taken).
#include "app/core/Settings.h"
#include "app/core/Startup.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/widgets/MessageBoxes.h"
#include "app/core/widgets/UiFamily.h"
#include "app/core/widgets/frmInshal1.h"
#include "app/core/widgets/frmInshal2.h"
#include "app/core/widgets/frmStarting.h"
#include "app/link/DriveRuns.h"
#include "app/link/ProtocolSection.h"
#include "app/link/ResultCodes.h"
#include "app/link/ResultTexts.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/MainMenus.h"
#include "app/shell/RefusedStops.h"
#include "app/shell/frmMainFlame.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <memory>

namespace {

constexpr int kStationCount = 32;

// How the opened windows are shown: at station `Station` (-1 the one the program
// starts at), restored, the last one at its least size.
struct DemoSizes {
    int Station = -1;
    bool Restore = false;
    bool Least = false;
};

class DemoHost : public StartupHost {
public:
    DemoHost(bool online, QList<int> open, DemoSizes sizes, bool edit, QString show)
        : online_(online), open_(std::move(open)), sizes_(sizes), edit_(edit), show_(std::move(show))
    {
    }

    [[nodiscard]] bool PrevInstance() override { return false; }
    void ShowSplash() override {}
    void UnloadSplash() override {}
    void UseSettingsFont() override { UseUiFamilyForApplication(); }
    void ReadCommSettings() override { ::ReadCommSettings(); }
    [[nodiscard]] int ShowFirstStartScreens() override { return 0; }
    void ShowMainWindow() override
    {
        window_ = std::make_unique<frmMainFlame>();
        window_->ShowMaximized();
        if (online_) {
            QTimer::singleShot(1000, window_.get(), [this] {
                window_->LineControl();
                window_->Children().Open(1);
            });
        }
        if (!open_.isEmpty()) {
            QTimer::singleShot(500, window_.get(), [this] {
                OpenChildren();
                if (edit_) {
                    QTimer::singleShot(0, window_.get(), [this] { window_->EditIndividualList(); });
                }
            });
        }
        QTimer::singleShot(500, window_.get(), [this] { Show(); });
    }

private:
    void OpenChildren()
    {
        for (int n = 0; sizes_.Station >= 0 && n < kStationCount && SystemData().CurrentStation != sizes_.Station;
             ++n) {
            window_->StepStation(true);
        }
        QMdiArea& area = *window_->MdiArea();
        if (sizes_.Restore && area.currentSubWindow() != nullptr) {
            area.currentSubWindow()->showNormal();
        }
        QMdiSubWindow* last = nullptr;
        for (const int kind : open_) {
            last = window_->Children().Open(kind);
            if (sizes_.Restore && last != nullptr && last->isMaximized()) {
                QApplication::processEvents();
                last->showNormal();
            }
        }
        if (sizes_.Least && last != nullptr) {
            QApplication::processEvents();
            last->resize(last->minimumSizeHint());
        }
    }

    void Show()
    {
        const MainMenus& m = window_->Menus();
        if (show_ == QLatin1String("splash")) {
            ::ShowSplash();
        } else if (show_ == QLatin1String("inshal1")) {
            (new frmInshal1(window_.get()))->show();
        } else if (show_ == QLatin1String("inshal2")) {
            (new frmInshal2(window_.get()))->show();
        } else if (show_ == QLatin1String("kankyou")) {
            m.EnvironmentSettings->trigger();
        } else if (show_ == QLatin1String("version")) {
            m.About->trigger();
        } else if (show_ == QLatin1String("help")) {
            QTimer::singleShot(500, window_.get(), [] {
                if (QWidget* focus = QApplication::focusWidget()) {
                    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
                    QApplication::sendEvent(focus, &f1);
                }
            });
        } else if (show_ == QLatin1String("filemenu")) {
            window_->MdiArea()->closeAllSubWindows();
            window_->menuBar()->setActiveAction(m.File->menuAction());
        } else if (show_ == QLatin1String("stoprefused") || show_ == QLatin1String("offlinerefused")) {
            ShowRefusedStop(show_ == QLatin1String("offlinerefused"));
        }
    }

    void ShowRefusedStop(bool offline)
    {
        constexpr int kStation = 3;
        constexpr int kRefusingMs = 4000;
        auto refusing = std::make_shared<bool>(true);
        QTimer::singleShot(kRefusingMs, window_.get(), [refusing] { *refusing = false; });
        const int id =
            DriveRuns().Register(kStation, [refusing] { return *refusing ? kResultTimeout : kResultOk; });
        if (offline) {
            (void)StopDriveRunsForOffline();
        } else {
            (void)DriveRuns().Stop(id);
        }
    }

    bool online_;
    QList<int> open_;
    DemoSizes sizes_;
    bool edit_;
    QString show_;
    std::unique_ptr<frmMainFlame> window_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    const bool online = arguments.removeAll(QStringLiteral("--online")) > 0;
    const bool edit = arguments.removeAll(QStringLiteral("--edit")) > 0;
    QList<int> open;
    for (const QString& a : arguments.filter(QStringLiteral("--open="))) {
        for (const QString& kind : a.mid(7).split(QLatin1Char(','))) {
            open.push_back(kind.toInt());
        }
        arguments.removeAll(a);
    }
    DemoSizes sizes;
    sizes.Restore = arguments.removeAll(QStringLiteral("--restore")) > 0;
    sizes.Least = arguments.removeAll(QStringLiteral("--least")) > 0;
    for (const QString& a : arguments.filter(QStringLiteral("--station="))) {
        sizes.Station = a.mid(10).toInt();
        arguments.removeAll(a);
    }
    QString show;
    for (const QString& a : arguments.filter(QStringLiteral("--show="))) {
        show = a.mid(7);
        arguments.removeAll(a);
    }
    Settings().CommandLineArgs = arguments;
    Settings().UiFontName = QApplication::font().family();
    InstallMessageBoxes();
    InstallDriveLink();
    DemoHost host(online, open, sizes, edit, show);
    if (int code = Main(host); code != 0) {
        return code;
    }
    return QApplication::exec();
}
