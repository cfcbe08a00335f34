#include "app/core/Settings.h"

#include "app/core/Language.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/ProgramEnd.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramDir.h"

#include <QFileInfo>

QString SettingsFile;
QString ProgramDir;
QString HelpFilePath;
int FirstStartResult = 0;

QString DataDir;
QString InitialForm;
QString PrAutoCheck;
QString DefaultSysFile;
QString UserName;
QString UserCorp;
QString SWVersion;
QString InvFilePath;
QString AlarmFileName;
QString MoniDatFileName;
QString NakErrFileName;
QString TrblFileName;
QString InputFileName;
QString OutputFileName;
QString TraceStatFileName;
QString TraceTrig1FileName;
QString TraceTrig2FileName;
QString TraceDiFileName;
QString TraceDoFileName;
QString AnalyzAlarmFileName;
QString UiFontName;

namespace {

QString programDirOverride;

constexpr std::size_t kIniBufferSize = 128;

// A [Setup] file-name key with its Japanese and English defaults.
struct FileNameKey {
    const char* key;
    QString* target;
    const char* japanese;
    const char* english;
};

const FileNameKey kFileNameKeys[] = {
    {"InvFilePath", &InvFilePath, "*.INV", "*.INE"},
    {"AlarmFileName", &AlarmFileName, "ALARMJ.TBL", "ALARME.TBL"},
    {"MoniDatFileName", &MoniDatFileName, "MONIDATJ.TBL", "MONIDATE.TBL"},
    {"NakErrFileName", &NakErrFileName, "NAKERRJ.TBL", "NAKERRE.TBL"},
    {"TrblFileName", &TrblFileName, "TRBLJ.TBL", "TRBLE.TBL"},
    {"InputFileName", &InputFileName, "INPUT.TBL", "INPUT.TBL"},
    {"OutputFileName", &OutputFileName, "OUTPUT.TBL", "OUTPUT.TBL"},
    {"TraceStatFileName", &TraceStatFileName, "TrcStatJ.TBL", "TrcStatE.TBL"},
    {"TraceTrig1FileName", &TraceTrig1FileName, "TrcTrg1J.TBL", "TrcTrg1E.TBL"},
    {"TraceTrig2FileName", &TraceTrig2FileName, "TrcTrg2J.TBL", "TrcTrg2E.TBL"},
    {"TraceDiFileName", &TraceDiFileName, "TrcInput.TBL", "TrcInput.TBL"},
    {"TraceDoFileName", &TraceDoFileName, "TrcOutpt.TBL", "TrcOutpt.TBL"},
    {"AnalyzAlarmFileName", &AnalyzAlarmFileName, "AnaAlrmJ.TBL", "AnaAlrmE.TBL"},
};

QString SettingsPath(int languageBase)
{
    const QString folder = ProgramDir.isEmpty() ? GetProgramDir() : ProgramDir;
    return languageBase == kLanguageJapanese
               ? JoinPath(JoinPath(folder, QStringLiteral("files/jp")), QStringLiteral("KELDARIN.INI"))
               : JoinPath(JoinPath(folder, QStringLiteral("files/us")), QStringLiteral("keldarin_e.ini"));
}

// Reads a key trimmed; `fallback` when it is missing or empty.
QString ReadTrimmed(const QString& section, const char* key, const QString& fallback)
{
    QString value;
    return IniRead(SettingsFile, section, QString::fromLatin1(key), value) ? value.trimmed() : fallback;
}

// InitialForm and PrAutoCheck: a missing key is written back with the value held
// in memory, and "0" is used.
void ReadUserFlag(const char* key, QString& target)
{
    const QString section = QString::fromLatin1(kSectionUserSet);
    QString value;
    if (IniRead(SettingsFile, section, QString::fromLatin1(key), value)) {
        target = value.trimmed();
        return;
    }
    (void)IniWrite(SettingsFile, section, QString::fromLatin1(key), target);
    target = QStringLiteral("0");
}

}  // namespace

bool IniRead(const QString& file, const QString& section, const QString& key, QString& value)
{
    const std::string got = platform::GetPrivateProfileString(section.toStdString(), key.toStdString(), kIniReadDefault,
                                                              kIniBufferSize, file.toStdString(), LanguageCodePage());
    value = QString::fromStdString(got);
    return value != QLatin1String(kIniReadDefault) && !value.isEmpty();
}

bool IniWrite(const QString& file, const QString& section, const QString& key, const QString& value)
{
    return platform::WritePrivateProfileString(section.toStdString(), key.toStdString(), value.toStdString(),
                                               file.toStdString(), LanguageCodePage());
}

QString JoinPath(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString GetProgramDir()
{
    QString dir = programDirOverride.isEmpty() ? QString::fromStdString(platform::ExecutableDir()) : programDirOverride;
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/'))) {
        dir.chop(1);
    }
    return dir;
}

void SetProgramDirOverride(const QString& folder)
{
    programDirOverride = folder;
}

QString LanguageFolder()
{
    return JoinPath(ProgramDir,
                    GetLanguageBase() == kLanguageJapanese ? QStringLiteral("files/jp") : QStringLiteral("files/us"));
}

void ReadSettings()
{
    SettingsFile = SettingsPath(GetLanguageBase());
    if (!QFileInfo::exists(SettingsFile) && LanguageBase == kLanguageJapanese) {
        SettingsFile = SettingsPath(kLanguageEnglish);
    }
    if (!QFileInfo::exists(SettingsFile)) {
        ShowMessage(200);
        throw ProgramEnd();
    }
    LanguageBase = ReadLanguageSetting(SettingsFile);

    const QString setup = QString::fromLatin1(kSectionSetup);
    const QString userInfo = QString::fromLatin1(kSectionUserInfo);
    UiFontName = ReadTrimmed(setup, "Font", UiFontName);
    ProgramDir = GetProgramDir();

    if (!IniRead(SettingsFile, setup, QStringLiteral("DataDir"), DataDir) || !QFileInfo::exists(DataDir)) {
        ShowMessage(201);
    }

    ReadUserFlag("InitialForm", InitialForm);
    ReadUserFlag("PrAutoCheck", PrAutoCheck);
    DefaultSysFile = ReadTrimmed(QString::fromLatin1(kSectionUserSet), "DefaultSysFile", QString());
    UserName = ReadTrimmed(userInfo, "UserName", QStringLiteral(" "));
    UserCorp = ReadTrimmed(userInfo, "UserCorp", QStringLiteral(" "));
    SWVersion = ReadTrimmed(setup, "SWVersion", QStringLiteral(" "));

    const bool japanese = LanguageBase == kLanguageJapanese;
    for (const FileNameKey& k : kFileNameKeys) {
        *k.target = ReadTrimmed(setup, k.key, QString::fromLatin1(japanese ? k.japanese : k.english));
    }
}
