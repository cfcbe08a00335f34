/*
 * Settles the editor's language at start from a country code and, where it exists, the main
 * program's settings file. ChooseLanguage drives the other functions: the suggested language
 * selects a file and its code page, IniRead fetches the entry, and ReadLanguageSetting turns it
 * into a language base. Each failure on the way ends in the suggestion, so a usable base comes
 * back even without a settings file. No state is kept between calls.
 */
#include "editor/EditorLanguage.h"

#include "editor/EditorTexts.h"
#include "platform/CodePage.h"
#include "platform/Country.h"
#include "platform/PrivateProfile.h"

#include <QFileInfo>

namespace {

constexpr const char* kIniReadDefault = "GetPrivateProfieReadError";
constexpr std::size_t kIniBuffer = 128;

bool IsFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

}  // namespace

QString JoinPath(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool IniRead(const QString& file, const QString& section, const QString& key, QString& value, int codePage)
{
    // The marker passed as default comes back for a missing key, which tells that case apart from
    // a stored value.
    const std::string got = platform::GetPrivateProfileString(section.toStdString(), key.toStdString(), kIniReadDefault,
                                                              kIniBuffer, file.toStdString(), codePage);
    // The output is overwritten even when the result is false, so a caller cannot count on its
    // earlier content.
    value = QString::fromStdString(got);
    return !value.isEmpty() && value != QLatin1String(kIniReadDefault);
}

int DefaultLanguageBase(int countryCode)
{
    return countryCode == platform::kCountryJapan ? kEditorJapanese : kEditorEnglish;
}

int ReadLanguageSetting(const QString& settingsFile, int codePage, int fallback)
{
    QString value;
    if (!IniRead(settingsFile, QStringLiteral("Setup"), QStringLiteral("Language"), value, codePage)) {
        return fallback;
    }
    if (value == QLatin1String("Japanese")) {
        return kEditorJapanese;
    }
    if (value == QLatin1String("English")) {
        return kEditorEnglish;
    }
    return fallback;
}

QString MainSettingsFile(const QString& programDir, int languageBase)
{
    return languageBase == kEditorJapanese ? JoinPath(programDir + QStringLiteral("/files/jp"), "KELDARIN.INI")
                                           : JoinPath(programDir + QStringLiteral("/files/us"), "keldarin_e.ini");
}

int MainSettingsCodePage(int languageBase)
{
    return languageBase == kEditorJapanese ? platform::kCodePageJapanese : platform::kCodePageWestern;
}

int ChooseLanguage(const QString& programDir, int countryCode)
{
    const int suggested = DefaultLanguageBase(countryCode);
    int fileLanguage = suggested;
    // With the Japanese file missing, the English file is read in the Western code page, but
    // `suggested` stays 5000. An English file without a usable Language entry therefore still
    // gives Japanese.
    if (!IsFile(MainSettingsFile(programDir, fileLanguage)) && fileLanguage == kEditorJapanese) {
        fileLanguage = kEditorEnglish;
    }
    const QString file = MainSettingsFile(programDir, fileLanguage);
    return IsFile(file) ? ReadLanguageSetting(file, MainSettingsCodePage(fileLanguage), suggested) : suggested;
}

QString HelpFolder(const QString& programDir, int languageBase)
{
    return JoinPath(programDir, languageBase == kEditorJapanese ? "VELLUM" : "VELLUME");
}
