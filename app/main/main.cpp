// keldare: sets up the application object, runs the start-up sequence and then
// the window event loop.
#include "app/core/Settings.h"
#include "app/core/Startup.h"
#include "app/core/widgets/MessageBoxes.h"
#include "app/link/ResultTexts.h"
#include "app/main/KeldareHost.h"

#include <QApplication>
#include <QFont>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("keldare"));
    Settings().CommandLineArgs = QApplication::arguments().mid(1);
    Settings().UiFontName = QApplication::font().family();
    InstallMessageBoxes();
    InstallDriveLink();

    KeldareHost host;
    if (int code = Main(host); code != 0) {
        return code;
    }
    return QApplication::exec();
}
