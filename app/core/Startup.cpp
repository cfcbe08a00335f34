/*
 * Checks that the data files are there and runs start-up as one straight sequence in Main. A step
 * can end it by throwing ProgramEnd, which Main turns into an exit code; other standard exceptions
 * are shown in a box and give 1. The order carries dependencies: ReadSettings fills in the file
 * names that CheckDataFiles and ReadReferenceTables use, and the splash is shown only once the
 * files are found. The windows belong to the host, which is merely told when to show or unload
 * them.
 */
#include "app/core/Startup.h"

#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/MessageBox.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/ModelFiles.h"
#include "app/core/ProgramEnd.h"
#include "app/core/ProgramFolders.h"
#include "app/core/QtOwnTexts.h"
#include "app/core/ReferenceTables.h"
#include "app/core/Settings.h"
#include "app/core/SettingsReader.h"
#include "app/core/StringTable.h"

#include <QDir>
#include <QFileInfo>

namespace {

enum class Folder { Language, Program };

// One data file the program cannot start without.
struct RequiredFile {
    int bit;
    Folder folder;
    QString SettingsState::*name;
    const char* listedAs;  // nullptr: listed under its setting's value
};

// The two terminal files are reported under fixed names, even when the settings give them others.
const RequiredFile kRequiredFiles[] = {
    {1, Folder::Language, &SettingsState::InvFilePath, nullptr},
    {2, Folder::Language, &SettingsState::AlarmFileName, nullptr},
    {3, Folder::Language, &SettingsState::MoniDatFileName, nullptr},
    {4, Folder::Program, &SettingsState::InputFileName, "INPUT.TBL"},
    {5, Folder::Program, &SettingsState::OutputFileName, "OUTPUT.TBL"},
    {6, Folder::Language, &SettingsState::NakErrFileName, nullptr},
    {8, Folder::Language, &SettingsState::TraceStatFileName, nullptr},
    {9, Folder::Language, &SettingsState::TraceTrig1FileName, nullptr},
    {10, Folder::Language, &SettingsState::TraceTrig2FileName, nullptr},
    {11, Folder::Program, &SettingsState::TraceDiFileName, nullptr},
    {12, Folder::Program, &SettingsState::TraceDoFileName, nullptr},
    {13, Folder::Language, &SettingsState::AnalyzAlarmFileName, nullptr},
};

// A directory look-up of the path; the name may be a wildcard pattern.
bool Found(const QString& folder, const QString& name)
{
    const QFileInfo path(JoinPath(folder, name));
    if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?'))) {
        return path.isFile();
    }
    // QFileInfo takes a name literally, so a pattern such as "*.INV" needs a directory listing
    // instead; one matching file is enough.
    QDir dir(path.path());
    return !dir.entryList({path.fileName()}, QDir::Files).isEmpty();
}

}  // namespace

void CheckDataFiles()
{
    const bool japanese = Settings().LanguageBase == kLanguageJapanese;
    const QString languageFolder = LanguageFolder();
    // Only the path is set here. The help file is not among the required files, so its absence
    // does not stop this check.
    Settings().HelpFilePath =
        JoinPath(languageFolder, japanese ? QStringLiteral("KELDAR.HLP") : QStringLiteral("KELDARE.HLP"));

    QString missing;
    for (const RequiredFile& f : kRequiredFiles) {
        const QString& folder = f.folder == Folder::Language ? languageFolder : Settings().ProgramDir;
        if (!Found(folder, Settings().*f.name)) {
            // Names are collected instead of stopping at the first, so that one message lists
            // every missing file, each on its own line.
            missing += QStringLiteral("\r\n") + (f.listedAs ? QString::fromLatin1(f.listedAs) : Settings().*f.name);
        }
    }
    if (missing.isEmpty()) {
        return;
    }
    ShowSystemMessage(0, missing);
    throw ProgramEnd();
}

int Main(StartupHost& host)
{
    try {
        (void)GetLanguageBase();
        // Tested before ReadSettings, which can write keys back, so a second copy ends without
        // reaching that step.
        if (host.PrevInstance()) {
            StandardMessageBox(LoadText(100) + LoadText(116), QString(), 16);
            return 1;
        }
        ReadSettings();
        (void)LoadQtTextsOfLanguage();
        // Has to follow ReadSettings, which sets the font name and the language.
        host.UseSettingsFont();
        host.ReadCommSettings();
        CheckDataFiles();
        host.ShowSplash();
        // The callback takes the splash down before the failure box appears; the ProgramEnd that
        // follows is caught below.
        ReadReferenceTables([&host] { host.UnloadSplash(); });
        ListModelFiles();
        LoadModelTable();
        BuildConstantTables();
        if (Settings().InitialForm == QLatin1String("0")) {
            host.UnloadSplash();
            // A result of 1 is the request to end the program, passed on as exit code 1 before the
            // main window is shown.
            if (host.ShowFirstStartScreens() == 1) {
                return 1;
            }
        }
        host.ShowMainWindow();
        host.UnloadSplash();
        return 0;
    } catch (const ProgramEnd& end) {
        // This can run before ShowSplash, or after the splash was already unloaded, so a host must
        // accept both.
        host.UnloadSplash();
        return end.ExitCode();
    } catch (const std::exception& error) {
        host.UnloadSplash();
        StandardMessageBox(QString::fromLocal8Bit(error.what()), QString(), 0);
        return 1;
    }
}
