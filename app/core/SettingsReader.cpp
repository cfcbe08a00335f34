/*
 * Finds the settings file, settles the language and fills Settings() from the file. ReadSettings
 * builds a path from the language known so far, lets UserSettingsFile choose the file to use, and
 * only then reads the Language key, because the default file names depend on it. ReadTrimmed and
 * ReadUserFlag read from Settings().SettingsFile, so that path must be final before they are
 * called. A missing settings file ends start-up, while missing keys get fallback values.
 */
#include "app/core/SettingsReader.h"

#include "app/core/Language.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/Profile.h"
#include "app/core/ProgramEnd.h"
#include "app/core/ProgramFolders.h"
#include "app/core/Settings.h"
#include "app/core/UserSettingsFile.h"

#include <QFileInfo>

namespace {

// A [Setup] file-name key with its Japanese and English defaults.
struct FileNameKey {
    const char* key;
    QString SettingsState::*target;
    const char* japanese;
    const char* english;
};

// InvFilePath defaults to a wildcard pattern, the other entries to a single file name. Four
// entries give both languages the same name.
const FileNameKey kFileNameKeys[] = {
    {"InvFilePath", &SettingsState::InvFilePath, "*.INV", "*.INE"},
    {"AlarmFileName", &SettingsState::AlarmFileName, "ALARMJ.TBL", "ALARME.TBL"},
    {"MoniDatFileName", &SettingsState::MoniDatFileName, "MONIDATJ.TBL", "MONIDATE.TBL"},
    {"NakErrFileName", &SettingsState::NakErrFileName, "NAKERRJ.TBL", "NAKERRE.TBL"},
    {"TrblFileName", &SettingsState::TrblFileName, "TRBLJ.TBL", "TRBLE.TBL"},
    {"InputFileName", &SettingsState::InputFileName, "INPUT.TBL", "INPUT.TBL"},
    {"OutputFileName", &SettingsState::OutputFileName, "OUTPUT.TBL", "OUTPUT.TBL"},
    {"TraceStatFileName", &SettingsState::TraceStatFileName, "TrcStatJ.TBL", "TrcStatE.TBL"},
    {"TraceTrig1FileName", &SettingsState::TraceTrig1FileName, "TrcTrg1J.TBL", "TrcTrg1E.TBL"},
    {"TraceTrig2FileName", &SettingsState::TraceTrig2FileName, "TrcTrg2J.TBL", "TrcTrg2E.TBL"},
    {"TraceDiFileName", &SettingsState::TraceDiFileName, "TrcInput.TBL", "TrcInput.TBL"},
    {"TraceDoFileName", &SettingsState::TraceDoFileName, "TrcOutpt.TBL", "TrcOutpt.TBL"},
    {"AnalyzAlarmFileName", &SettingsState::AnalyzAlarmFileName, "AnaAlrmJ.TBL", "AnaAlrmE.TBL"},
};

QString SettingsPath(int languageBase)
{
    // ReadSettings stores ProgramDir only after the file is located, so at the first call it can
    // still be empty and GetProgramDir() has to supply the folder.
    const QString& programDir = Settings().ProgramDir;
    const QString folder = programDir.isEmpty() ? GetProgramDir() : programDir;
    return languageBase == kLanguageJapanese
               ? JoinPath(JoinPath(folder, QStringLiteral("files/jp")), QStringLiteral("KELDARIN.INI"))
               : JoinPath(JoinPath(folder, QStringLiteral("files/us")), QStringLiteral("keldarin_e.ini"));
}

// Reads a key trimmed; `fallback` when it is missing or empty.
QString ReadTrimmed(const QString& section, const char* key, const QString& fallback)
{
    QString value;
    // Only a value read from the file is trimmed. The fallback is returned as given, which keeps
    // the single-space defaults of UserName and UserCorp.
    return IniRead(Settings().SettingsFile, section, QString::fromLatin1(key), value) ? value.trimmed() : fallback;
}

// InitialForm and PrAutoCheck: a missing key is written back with the value held
// in memory, and "0" is used.
void ReadUserFlag(const char* key, QString& target)
{
    const QString section = QString::fromLatin1(kSectionUserSet);
    QString value;
    if (IniRead(Settings().SettingsFile, section, QString::fromLatin1(key), value)) {
        target = value.trimmed();
        return;
    }
    (void)IniWrite(Settings().SettingsFile, section, QString::fromLatin1(key), target);
    // Set after the write-back, which has to see the earlier value. For InitialForm, "0" is the
    // value that makes Main show the first-start screens.
    target = QStringLiteral("0");
}

}  // namespace

int ReadLanguageSetting(const QString& file)
{
    QString value;
    IniRead(file, QString::fromLatin1(kSectionSetup), QStringLiteral("Language"), value);
    // The match is case-sensitive and the value is not trimmed here, so "japanese" goes on to
    // GetLanguageBase().
    if (value == QLatin1String("Japanese")) {
        return kLanguageJapanese;
    }
    if (value == QLatin1String("English")) {
        return kLanguageEnglish;
    }
    return GetLanguageBase();
}

void ReadSettings()
{
    SettingsState& s = Settings();
    s.SettingsFile = SettingsPath(GetLanguageBase());
    // A Japanese start without its own file tries the English one; an English start has no second
    // choice.
    if (!QFileInfo::exists(s.SettingsFile) && s.LanguageBase == kLanguageJapanese) {
        s.SettingsFile = SettingsPath(kLanguageEnglish);
    }
    if (!QFileInfo::exists(s.SettingsFile)) {
        ShowMessage(200);
        throw ProgramEnd();
    }
    s.SettingsFile = UserSettingsFile(s.SettingsFile);
    // The file's Language key overrides the language used to find the file, so a file from the
    // English folder that says "Japanese" switches the program to Japanese.
    s.LanguageBase = ReadLanguageSetting(s.SettingsFile);

    const QString setup = QString::fromLatin1(kSectionSetup);
    const QString userInfo = QString::fromLatin1(kSectionUserInfo);
    // The value already held is its own fallback, so a missing key leaves the font name as it was.
    s.UiFontName = ReadTrimmed(setup, "Font", s.UiFontName);
    s.ProgramDir = GetProgramDir();

    // Not fatal: the user is told and the remaining keys are still read.
    if (!IniRead(s.SettingsFile, setup, QStringLiteral("DataDir"), s.DataDir) || !QFileInfo::exists(s.DataDir)) {
        ShowMessage(201);
    }

    ReadUserFlag("InitialForm", s.InitialForm);
    ReadUserFlag("PrAutoCheck", s.PrAutoCheck);
    s.DefaultSysFile = ReadTrimmed(QString::fromLatin1(kSectionUserSet), "DefaultSysFile", QString());
    s.UserName = ReadTrimmed(userInfo, "UserName", QStringLiteral(" "));
    s.UserCorp = ReadTrimmed(userInfo, "UserCorp", QStringLiteral(" "));
    s.SWVersion = ReadTrimmed(setup, "SWVersion", QStringLiteral(" "));

    const bool japanese = s.LanguageBase == kLanguageJapanese;
    for (const FileNameKey& k : kFileNameKeys) {
        // The member pointer lets one loop fill every file name. With language base 10000 and no
        // AlarmFileName key, s.AlarmFileName becomes "ALARME.TBL".
        s.*k.target = ReadTrimmed(setup, k.key, QString::fromLatin1(japanese ? k.japanese : k.english));
    }
}
