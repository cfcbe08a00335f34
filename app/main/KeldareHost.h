// The windows and services that start-up uses, for the real program.
#pragma once

#include "app/core/Startup.h"
#include "platform/InstanceGuard.h"

#include <memory>

class PrintCommand;
class ChosenPrinter;
class frmMainFlame;

class KeldareHost : public StartupHost {
public:
    KeldareHost();
    // Defined in the source file, because destroying the unique_ptr members needs the full types
    // that are only forward-declared here.
    ~KeldareHost() override;

    [[nodiscard]] bool PrevInstance() override;
    void ShowSplash() override;
    void UnloadSplash() override;
    void UseSettingsFont() override;
    void ReadCommSettings() override;
    [[nodiscard]] int ShowFirstStartScreens() override;
    void ShowMainWindow() override;

private:
    platform::InstanceGuard guard_;
    std::unique_ptr<ChosenPrinter> printer_;
    std::unique_ptr<PrintCommand> print_;
    // Declared last and so destroyed first: the window's hooks use print_, which in turn refers to
    // *printer_.
    std::unique_ptr<frmMainFlame> mainWindow_;
};
