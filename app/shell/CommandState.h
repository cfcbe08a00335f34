// Which of the main window's shared controls a child window gets: the setting panel,
// the command bar and its buttons, the File menu items, the menus that need stations
// or the line, and the calls on the window's own controls. Decided from the window's
// kind and the line state, so the window only applies what comes out.
#pragma once

#include "app/core/ReferenceRows.h"

#include <optional>

struct CommandContext {
    int Kind = -1;
    bool Online = false;
    bool Stations = false;  // at least one configured station
    bool TraceDataLoaded = false;
    bool AnalyzerResultPresent = false;
    int Series = 0;  // series code of the current station's model
};

// What the window's own controls are told; unset: nothing.
struct WindowCalls {
    std::optional<bool> StartEnabled;    // monitor and oscilloscope start
    std::optional<bool> AlarmButtons;    // SetButton of the alarm windows
    bool ModeChange = false;             // the no-alarm diagnosis redraws for the line
    std::optional<bool> DriveButtons;    // test run: SetDriveButton, then its model check
    bool ReloadDriveType = false;        // test run ONLINE: SetInverterType (the model check with it)
    std::optional<int> MonitorInterval;  // test run monitor timer, ms
    std::optional<bool> TuneCheck;       // auto-tuning: check button (the run buttons off)
    std::optional<bool> SystemRead;      // system settings: the System Read button
};

// Unset members leave the control as it is.
struct CommandState {
    std::optional<bool> SettingPanel;  // shown
    std::optional<bool> EditButton;    // shown
    std::optional<bool> CommandBar;    // shown
    std::optional<bool> Buttons;       // the six drive buttons enabled
    std::optional<bool> Open;
    std::optional<bool> SaveItems;  // Save, Save As and Print
    std::optional<bool> Print;      // set after the save items
    bool Close = true;
    bool ParameterMenu = false;
    bool LineMenus = false;  // VFD status, diagnosis with alarm, the Test menu
    WindowCalls Calls;
};

[[nodiscard]] CommandState CommandStateFor(const CommandContext& context);

// The series whose auto-tuning has no check run.
[[nodiscard]] bool SeriesWithoutTuneCheck(int series);

// What a child window's activation or closing does to the main window.
struct ActivationContext {
    int Kind = -1;
    bool Closing = false;
    int OpenKinds = 0;  // kinds still open after the book was updated
    bool Online = false;
    bool Stations = false;
};

// A file name a closing window forgets.
enum class RememberedFile { None, Monitor, Meter, Oscillo, Alarm };

struct ActivationState {
    // Activation.
    std::optional<bool> SpinVisible;
    bool CaptionWithSystemFile = false;
    // Closing.
    bool HidePanels = false;
    bool ClearListIdentity = false;
    RememberedFile ForgetFile = RememberedFile::None;
    // Both: with a window open, Close and the Window menu on; with none, Open, Close,
    // the save items and the Window menu off and the station menus by stations and line.
    bool AnyOpen = false;
    bool ParameterMenu = false;
    bool LineMenus = false;
};

[[nodiscard]] ActivationState ActivationStateFor(const ActivationContext& context);

// The menus with no child window open: Parameter with stations, the line menus ONLINE with stations.
struct IdleMenus {
    bool ParameterMenu = false;
    bool LineMenus = false;
};
[[nodiscard]] IdleMenus IdleMenusFor(bool online, bool stations);
