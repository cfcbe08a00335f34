/*
 * Decides the language base once and derives the code page from it. A nonzero base in the shared
 * settings wins; otherwise the country gives a default that the command-line switch can override,
 * and the result is stored for later calls.
 */
#include "app/core/Language.h"

#include "app/core/Settings.h"
#include "platform/CodePage.h"
#include "platform/Country.h"

#include <QString>

namespace {

// The "/LANG=" switch: the first 8 characters after "=" against "Japanese", else
// the first 7 against "English", both without regard to case. 0 when it decides nothing.
int LanguageFromSwitch(const QString& commandLine)
{
    int at = commandLine.indexOf(QStringLiteral("/LANG="), 0, Qt::CaseInsensitive);
    if (at < 0) {
        return 0;
    }
    // Searching from the switch onward skips an "=" in an earlier argument.
    int eq = commandLine.indexOf(QLatin1Char('='), at);
    const QString rest = commandLine.mid(eq + 1);
    // Only the prefix counts, so "JapaneseX" is accepted too.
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
    SettingsState& s = Settings();
    if (s.LanguageBase != 0) {
        return s.LanguageBase;
    }
    int base = platform::CountryCode() == platform::kCountryJapan ? kLanguageJapanese : kLanguageEnglish;
    if (int chosen = LanguageFromSwitch(s.CommandLineArgs.join(QLatin1Char(' '))); chosen != 0) {
        base = chosen;
    }
    s.LanguageBase = base;
    return base;
}

int LanguageCodePage()
{
    return GetLanguageBase() == kLanguageJapanese ? platform::kCodePageJapanese : platform::kCodePageWestern;
}
