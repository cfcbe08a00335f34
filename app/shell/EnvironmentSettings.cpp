/*
 * Turns the settings in memory into the environment form and back. Storing first builds a table of
 * section, key, new value and pointer to the held value, then checks the changed values for
 * length. Only after that does it write them, updating memory after each successful write.
 */
#include "app/shell/EnvironmentSettings.h"

#include "app/core/Profile.h"
#include "app/core/Settings.h"
#include "app/core/SettingsWrite.h"

namespace {

struct SettingWrite {
    const char* Section;
    const char* Key;
    QString Value;
    QString* Held;
};

// A value other than "0" and "1" shows unchecked; left unchecked it stays as it was.
QString PrAutoCheckValue(bool checked)
{
    const QString& held = Settings().PrAutoCheck;
    const bool valid = held == QLatin1String("0") || held == QLatin1String("1");
    // With "2" held and the box unchecked, "2" is returned, so StoreEnvironment sees no change and
    // writes nothing; a checked box gives "1".
    if (!checked && !valid) {
        return held;
    }
    return checked ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

EnvironmentForm EnvironmentFormFromSettings()
{
    const SettingsState& s = Settings();
    return {s.DataDir, s.InitialForm == QLatin1String("0"), s.PrAutoCheck == QLatin1String("1"), s.DefaultSysFile};
}

bool StoreEnvironment(const EnvironmentForm& form)
{
    SettingsState& s = Settings();
    const SettingWrite writes[] = {
        {kSectionSetup, "DataDir", form.DataDir.trimmed(), &s.DataDir},
        {kSectionUserSet, "InitialForm", form.ShowInitialScreens ? QStringLiteral("0") : QStringLiteral("1"),
         &s.InitialForm},
        {kSectionUserSet, "PrAutoCheck", PrAutoCheckValue(form.PrAutoCheck), &s.PrAutoCheck},
        {kSectionUserSet, "DefaultSysFile", form.DefaultSysFile.trimmed(), &s.DefaultSysFile},
    };
    // A value the settings reader would return cut is refused before anything is written.
    for (const SettingWrite& w : writes) {
        // An unchanged value isn't tested, so an over-long one already held doesn't block storing
        // the others.
        if (w.Value != *w.Held && !SettingFits(w.Value)) {
            return false;
        }
    }
    for (const SettingWrite& w : writes) {
        if (w.Value == *w.Held) {
            continue;
        }
        // Values written before a failure stay written, in the file and in memory; nothing is
        // rolled back.
        if (!WriteSetting(w.Section, w.Key, w.Value)) {
            return false;
        }
        *w.Held = w.Value;
    }
    return true;
}
