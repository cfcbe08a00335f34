// Uninstall: starts the uninstaller of the program folder it lies in and ends at once.
// "Uninstall -y" passes -y on, so the uninstaller removes without asking.
#include "uninstall/UninstallLaunch.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const auto start = [](const QString& program, const QStringList& arguments, const QString& folder) {
        return QProcess::startDetached(program, arguments, folder);
    };
    const auto prompt = [](const QString& text) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        QMessageBox::critical(nullptr, QStringLiteral("Uninstall"), text);
    };
    const bool answerYes = QCoreApplication::arguments().contains(QStringLiteral("-y"));
    return LaunchUninstaller(QCoreApplication::applicationDirPath(), start, prompt, answerYes);
}
