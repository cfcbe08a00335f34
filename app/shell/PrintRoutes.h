// What File > Print does for each kind of child window: which printout it runs,
// whether the printing window shows meanwhile, and the texts the print options start
// with.
#pragma once

#include <QString>

#include <optional>

enum class PrintProcedure {
    None,            // the window prints nothing
    ParamList,       // its list grid
    FunctionList,    // the grid of its selected tab, with the tab's caption
    BasicSettings,   // the basic-settings printout
    SystemSettings,  // the system-settings printout
    AlarmHistory,    // its grid with the direction line
    HealthCheck,     // its grid with the heading panel's caption
    WindowImage,     // the whole window's picture
};

struct PrintRoute {
    PrintProcedure Procedure = PrintProcedure::None;
    bool PrintingWindow = false;
};

[[nodiscard]] PrintRoute PrintRouteOf(int kind);

struct PrintTexts {
    QString FileName;
    QString Comment;
};

// The file name and comment the print options start with for a window of `kind`;
// nothing for the windows that keep those of the last print.
[[nodiscard]] std::optional<PrintTexts> PrintFormDefaults(int kind);
