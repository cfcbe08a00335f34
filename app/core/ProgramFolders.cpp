/*
 * Works out the program's folders from the settings, with "/" as the separator throughout.
 */
#include "app/core/ProgramFolders.h"

#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "platform/ProgramDir.h"

QString JoinPath(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString GetProgramDir()
{
    const QString& chosen = Settings().ProgramDirOverride;
    QString dir = chosen.isEmpty() ? QString::fromStdString(platform::ExecutableDir()) : chosen;
    // The size test keeps a bare "/" intact; "/opt/app//" becomes "/opt/app".
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/'))) {
        dir.chop(1);
    }
    return dir;
}

QString LanguageFolder()
{
    // Uses the stored ProgramDir, not GetProgramDir(), so that setting has to be filled first.
    return JoinPath(Settings().ProgramDir,
                    GetLanguageBase() == kLanguageJapanese ? QStringLiteral("files/jp") : QStringLiteral("files/us"));
}
