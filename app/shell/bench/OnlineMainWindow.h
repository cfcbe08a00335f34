// The main window ONLINE against drivesim, for the benchmarks of the windows: the
// shipped data laid out as an installation has it, both servers registered into a
// temporary class registry, drivesim with the shipped VQ-M440 (2.2 kW) on station 0,
// VQ-L320 (0.75 kW) on station 1 and VQ-P340 (1.5 kW, a series with the trace and the
// machine analyzer) on station 3, and where asked another VQ-M440 on station 2,
// the shipped communication settings, and the main window on the system file of them,
// shown, ONLINE, station 3 current and no child window open, in English or Japanese.
// Undone at the end.
#pragma once

#include "app/core/Language.h"
#include "app/core/testsupport/DataFolder.h"
#include "platform/com/testsupport/TempRegistry.h"
#include "tools/drivesim/harness/DrivesimProcess.h"

#include <memory>
#include <string>
#include <vector>

class ChildWindowHost;
class QWidget;
class frmMainFlame;

class OnlineMainWindow {
public:
    static constexpr int kStation = 3;
    // The other stations on the line, polled by the main window as well.
    static constexpr int kOtherStation = 0;
    static constexpr int kThirdStation = 1;
    // On the line and in the system only with `fourthStation`.
    static constexpr int kFourthStation = 2;

    // `error` says what failed; the window is then missing. `languageBase` is the
    // program's language.
    explicit OnlineMainWindow(std::string& error, bool fourthStation = false, int languageBase = kLanguageEnglish);
    ~OnlineMainWindow();
    OnlineMainWindow(const OnlineMainWindow&) = delete;
    OnlineMainWindow& operator=(const OnlineMainWindow&) = delete;

    [[nodiscard]] frmMainFlame& Window() const { return *window_; }
    [[nodiscard]] ChildWindowHost& Host() const;

    // A control command to drivesim; true when it answered "ok".
    bool Command(const std::string& line) const;
    // A control command's answer with the lines it printed before it (see
    // drivesim::DrivesimProcess::CommandWithOutput).
    [[nodiscard]] std::string Output(const std::string& line) const;
    // drivesim's status line of station 3.
    [[nodiscard]] std::string Status() const;

    // Opens the child window of `kind` (or activates the one open) and brings the main
    // window forward, without waiting; its widget, or null.
    QWidget* Open(int kind) const;
    // The same, waiting until the main window is active and the window is its active child.
    QWidget* OpenActive(int kind) const;

private:
    void WriteSystem(std::string& error) const;

    // The stations on the line and in the system.
    struct Station {
        int Number;
        const char* Model;
        float Capacity;
    };
    std::vector<Station> stations_;

    DataFolder folder_;
    TempRegistry registry_;
    std::unique_ptr<drivesim::DrivesimProcess> drive_;
    std::unique_ptr<frmMainFlame> window_;
};
