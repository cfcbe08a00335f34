// The list windows' Copy command as the main window calls it: the command of the
// list files with the shell's open dialog, the copy-source dialog and a check that the
// window it copies into is still open.
#pragma once

#include <functional>

class frmMainFlame;
struct MainWindowHooks;

// Installs the Copy command for the list windows and for Basic Settings 1; `main`
// gives the main window once it exists.
void InstallListCopy(MainWindowHooks& hooks, std::function<frmMainFlame*()> main);
