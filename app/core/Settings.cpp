/*
 * Holds the single settings record, created on first use and reset by assigning a fresh one.
 */
#include "app/core/Settings.h"

SettingsState& Settings()
{
    static SettingsState held;
    return held;
}

void ResetSettings()
{
    Settings() = SettingsState{};
}
