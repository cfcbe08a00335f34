// keldare: sets up the application object, registers the servers beside it when
// the class registry names others, runs the start-up sequence and then the window
// event loop.
#include "app/core/PendingEvents.h"
#include "app/core/Settings.h"
#include "app/core/Startup.h"
#include "app/core/widgets/MessageBoxes.h"
#include "app/link/ResultTexts.h"
#include "app/link/ServerRegistration.h"
#include "app/main/KeldareHost.h"
#include "platform/ProgramDir.h"

#include <QApplication>
#include <QFont>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("keldare"));
    Settings().CommandLineArgs = QApplication::arguments().mid(1);
    Settings().UiFontName = QApplication::font().family();
    InstallMessageBoxes();
    InstallDriveLink();
    // A user's command that waits for a drive shows the hourglass while it refuses input.
    SetBusyPointerHook([](bool shown) {
        if (shown) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QApplication::restoreOverrideCursor();
        }
    });
    // A server that cannot be registered is reported again when ONLINE fails.
    if (const std::string problems = RegisterProgramServers(platform::ExecutableDir()); !problems.empty()) {
        std::fprintf(stderr, "keldare: %s", problems.c_str());
    }

    KeldareHost host;
    if (int code = Main(host); code != 0) {
        return code;
    }
    return QApplication::exec();
}
