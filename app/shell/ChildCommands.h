// The calls the main window makes on its child windows' own controls when the command
// state changes or the current station moves. Every call does nothing unless the
// window overrides it, so a window answers only the calls of its kind.
#pragma once

struct WindowCalls;

class ChildCommands {
public:
    virtual ~ChildCommands() = default;
    // Monitor, meter and oscilloscope: the start button.
    virtual void EnableStart(bool) {}
    // Alarm history and diagnosis with alarm.
    virtual void SetButton(bool) {}
    // Diagnosis without alarm: redraw for the line state.
    virtual void ModeChange() {}
    // Test run.
    virtual void SetDriveButton(bool) {}
    virtual void CheckModelSeries() {}
    virtual void SetInverterType() {}
    virtual void SetMonitorInterval(int) {}
    // Auto-tuning: the check button, the two run buttons, and the motor animation stopped.
    virtual void SetTuneButtons(bool, bool, bool) {}
    virtual void TuneActivate() {}
    // System settings: the System Read button (OFFLINE moves the focus off it first).
    virtual void SetSystemReadEnabled(bool) {}
    // The current station changed while this window is active.
    virtual void FollowStation() {}
    // System settings: File > Open read a system file; the grids, the New and Confirmed
    // buttons and the focus follow it.
    virtual void SystemFileLoaded() {}
    // The window became the active child (after its command state), or another child did.
    virtual void Activated() {}
    virtual void Deactivated() {}
};

// Makes the calls `calls` asks for, in the order the command state sets them.
void ApplyWindowCalls(const WindowCalls& calls, ChildCommands& window);
