// The environment settings as plain decisions: what the dialog shows from the
// settings held in memory, and storing what it holds on OK: each of DataDir,
// InitialForm, PrAutoCheck and DefaultSysFile written only when it differs from the
// value held, a failed write reported (message 500 naming the settings file) and
// left out of memory; a folder or file longer than the settings file keeps whole
// refused with a message before anything is written.
#pragma once

#include <QString>

struct EnvironmentForm {
    QString DataDir;
    bool ShowInitialScreens = false;  // checked when InitialForm is exactly "0"
    bool PrAutoCheck = false;         // checked when PrAutoCheck is "1"
    QString DefaultSysFile;
};

// The form as it opens.
[[nodiscard]] EnvironmentForm EnvironmentFormFromSettings();

// Stores the form's values in order; false after the first write that failed (it was
// reported; that value and those after it stay as they were), or, with nothing
// written, when a value is too long for the settings file.
[[nodiscard]] bool StoreEnvironment(const EnvironmentForm& form);
