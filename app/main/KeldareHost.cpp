/*
 * Carries out the start-up steps behind the StartupHost interface, mostly by passing each one to
 * the function or window that does the work. ShowMainWindow builds the objects that stay: the
 * chosen printer, the print command that uses it, and the main window whose hooks reach the print
 * command and the list copy.
 */
#include "app/main/KeldareHost.h"

#include "app/core/Settings.h"
#include "app/core/widgets/UiFamily.h"
#include "app/core/widgets/frmInshal1.h"
#include "app/core/widgets/frmInshal2.h"
#include "app/core/widgets/frmStarting.h"
#include "app/link/ProtocolSection.h"
#include "app/main/ListCopyHooks.h"
#include "app/shell/PrintCommand.h"
#include "app/shell/frmMainFlame.h"
#include "grid/print/ChosenPrinter.h"

#include <cstdio>

KeldareHost::KeldareHost() : guard_("keldare")
{
}

KeldareHost::~KeldareHost() = default;

bool KeldareHost::PrevInstance()
{
    // Without a folder of the user's own the program runs unguarded and says why.
    if (!guard_.Problem().empty())
        std::fprintf(stderr, "keldare: no check for another copy: %s\n", guard_.Problem().c_str());
    return guard_.PrevInstance();
}

void KeldareHost::ShowSplash()
{
    ::ShowSplash();
}

void KeldareHost::UnloadSplash()
{
    ::UnloadSplash();
}

void KeldareHost::UseSettingsFont()
{
    UseUiFamilyForApplication();
}

void KeldareHost::ReadCommSettings()
{
    ::ReadCommSettings();
}

int KeldareHost::ShowFirstStartScreens()
{
    // Cleared first, so that 0 comes back unless something sets a result while the two modal
    // screens run.
    Settings().FirstStartResult = 0;
    frmInshal1 first;
    first.exec();
    frmInshal2 second;
    second.exec();
    return Settings().FirstStartResult;
}

void KeldareHost::ShowMainWindow()
{
    // Order matters: the print command takes a reference to the printer, and the hooks must be
    // complete before they are moved into the window.
    printer_ = std::make_unique<ChosenPrinter>();
    print_ = std::make_unique<PrintCommand>(*printer_);
    MainWindowHooks hooks;
    hooks.PrintActiveWindow = [this](QWidget& window) { print_->PrintActiveWindow(window); };
    // The window does not exist yet, so the hook gets a function that looks it up at each use
    // instead of a pointer that would be null now.
    InstallListCopy(hooks, [this] { return mainWindow_.get(); });
    mainWindow_ = std::make_unique<frmMainFlame>(nullptr, std::move(hooks));
    mainWindow_->ShowMaximized();
}
