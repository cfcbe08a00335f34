#include "app/core/Language.h"

#include "app/core/Settings.h"
#include "platform/CodePage.h"
#include "platform/Country.h"

int LanguageBase = 0;
QStringList CommandLineArgs;

namespace {

// The "/LANG=" switch: the first 8 characters after "=" against "Japanese", else
// the first 7 against "English", both without regard to case. 0 when it decides nothing.
int LanguageFromSwitch(const QString& commandLine)
{
    int at = commandLine.indexOf(QStringLiteral("/LANG="), 0, Qt::CaseInsensitive);
    if (at < 0) {
        return 0;
    }
    int eq = commandLine.indexOf(QLatin1Char('='), at);
    const QString rest = commandLine.mid(eq + 1);
    if (rest.left(8).compare(QStringLiteral("Japanese"), Qt::CaseInsensitive) == 0) {
        return kLanguageJapanese;
    }
    if (rest.left(7).compare(QStringLiteral("English"), Qt::CaseInsensitive) == 0) {
        return kLanguageEnglish;
    }
    return 0;
}

}  // namespace

int GetLanguageBase()
{
    if (LanguageBase != 0) {
        return LanguageBase;
    }
    int base = platform::CountryCode() == platform::kCountryJapan ? kLanguageJapanese : kLanguageEnglish;
    if (int chosen = LanguageFromSwitch(CommandLineArgs.join(QLatin1Char(' '))); chosen != 0) {
        base = chosen;
    }
    LanguageBase = base;
    return LanguageBase;
}

int ReadLanguageSetting(const QString& file)
{
    QString value;
    IniRead(file, QString::fromLatin1(kSectionSetup), QStringLiteral("Language"), value);
    if (value == QLatin1String("Japanese")) {
        return kLanguageJapanese;
    }
    if (value == QLatin1String("English")) {
        return kLanguageEnglish;
    }
    return GetLanguageBase();
}

int LanguageCodePage()
{
    return GetLanguageBase() == kLanguageJapanese ? platform::kCodePageJapanese : platform::kCodePageWestern;
}
