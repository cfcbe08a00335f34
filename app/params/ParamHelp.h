// Help for the parameter of a list row: which help context belongs to a parameter,
// and the help command of a list window, which opens the language's help file at
// that context through the help window the window layer installs.
#pragma once

#include <QString>

#include <functional>

class GridModel;

// Opens `helpFile` at `context`; installed by the window layer at start-up.
using HelpOpener = std::function<void(const QString& helpFile, long context)>;
void SetHelpOpener(HelpOpener opener);

// The help context of the first definition of `paramNo`; 1 when none has it.
[[nodiscard]] long ParamHelpId(int paramNo);

// Gives the grid the help context of `paramNo` (1 when no definition has it).
void SetGridHelpId(GridModel& grid, int paramNo);

// Opens the help file at `context` through the installed opener (nothing without one).
void OpenHelp(long context);

// The help command for a list grid with `rowCount` rows whose active row holds
// `paramText` in column 1: opens the help file at that parameter's context (nothing
// when the grid has no rows). Returns the context opened, or 0.
long HelpOnSelectedParam(int rowCount, const QString& paramText);
