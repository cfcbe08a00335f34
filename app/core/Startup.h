// The start-up sequence of the main program: language, single instance, settings and
// the windows' font, data-file check, splash, reference tables, model list, constant
// tables, first-start screens and the main window, in that order. The windows it shows
// come from a host that the program (or a test) supplies.
#pragma once

#include <QString>

// The windows and services start-up uses but does not own.
class StartupHost {
public:
    virtual ~StartupHost() = default;
    // True when another copy of the program runs for this user.
    [[nodiscard]] virtual bool PrevInstance() = 0;
    virtual void ShowSplash() = 0;
    virtual void UnloadSplash() = 0;
    // Gives the windows the font of the settings and the language.
    virtual void UseSettingsFont() = 0;
    // Reads the [Protocol] section of the settings file.
    virtual void ReadCommSettings() = 0;
    // Shows the two first-start screens; returns FirstStartResult.
    [[nodiscard]] virtual int ShowFirstStartScreens() = 0;
    virtual void ShowMainWindow() = 0;
};

// Runs the sequence. Returns 0 when the main window is up and the program should
// run its event loop; any other value is the exit code of a start-up that ended.
[[nodiscard]] int Main(StartupHost& host);

// The data-file check; shows system message 0 and throws ProgramEnd when a file is missing.
void CheckDataFiles();
