/*
 * Derives the uninstaller and log paths from the program folder, checks the uninstaller, and hands
 * both to the start callback. Each failure gives one prompt and returns 1 at once; success prompts
 * nothing.
 */
#include "uninstall/UninstallLaunch.h"

#include <QFileInfo>

int LaunchUninstaller(const QString& programDir, const StartDetached& start, const Prompt& prompt, bool answerYes)
{
    const QString uninstaller = programDir + QLatin1Char('/') + QLatin1String(kUninstallerName);
    const QFileInfo info(uninstaller);
    if (!info.exists()) {
        prompt(QStringLiteral("No uninstaller is installed: %1 was not found. Nothing was removed.").arg(uninstaller));
        return 1;
    }
    // A folder of that name would pass the exists check, so the file type is tested too.
    if (!info.isFile() || !info.isExecutable()) {
        prompt(QStringLiteral("No uninstaller is installed: %1 is not an executable program. Nothing was removed.")
                   .arg(uninstaller));
        return 1;
    }
    const QString log = programDir + QLatin1Char('/') + QLatin1String(kInstallLogName);
    // -n must stay directly before the log path, so -y goes in front of the pair.
    QStringList arguments = {QStringLiteral("-n"), log};
    if (answerYes) {
        arguments.prepend(QStringLiteral("-y"));
    }
    if (!start(uninstaller, arguments, QStringLiteral("/"))) {
        prompt(QStringLiteral("The uninstaller %1 could not be started. Nothing was removed.").arg(uninstaller));
        return 1;
    }
    return 0;
}
