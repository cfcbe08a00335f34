// st6unst: the uninstaller of an installation. "st6unst [-y] -n LOG" asks once
// whether to remove what the log lists inside the log's folder (-y answers Yes),
// unregisters the servers among those files, removes them and ends with an
// account of what was removed and what stayed: in boxes on a display, on standard
// error always. Without a display and without -y it removes nothing.
#include "tools/st6unst/RemoveInstalled.h"
#include "tools/st6unst/UninstallTexts.h"
#include "tools/st6unst/UnregisterServers.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

constexpr const char* kTitle = "Uninstall";

QString Text(const std::string& text)
{
    return QString::fromLocal8Bit(text.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<UninstallOptions> options = ParseUninstallOptions(argc, argv);
    if (!options) {
        std::cerr << "Usage: st6unst [-y] -n <installation log>\n";
        return 2;
    }
    const bool display =
        HasDisplay(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM"));
    std::unique_ptr<QApplication> app;
    if (display) {
        app = std::make_unique<QApplication>(argc, argv);
    }
    if (!options->Yes) {
        if (!display) {
            std::cerr << NotAskedText(options->Log) << '\n';
            return 1;
        }
        if (QMessageBox::question(nullptr, QString::fromLatin1(kTitle), Text(ConfirmationText(options->Log)),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
            std::cerr << "Nothing was removed.\n";
            return 1;
        }
    }
    const RemovalReport report = RemoveInstalled(options->Log, &UnregisterServersAmong);
    const std::string result = ResultText(report);
    std::cerr << result << '\n';
    if (display) {
        QMessageBox box(report.Kept.empty() ? QMessageBox::Information : QMessageBox::Warning,
                        QString::fromLatin1(kTitle), Text(result), QMessageBox::Ok);
        box.setDetailedText(Text(RemovedList(report)));
        box.exec();
    }
    return report.Kept.empty() ? 0 : 1;
}
