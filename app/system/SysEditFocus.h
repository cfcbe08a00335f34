// How the system settings window takes the focus coming to one of its controls. Only
// the user's own moves choose a grid and its row: a click, or the Tab key pressed in the
// window while it is the active child. The focus also moves by itself: into the window
// while another window opens or closes over it, and back to it as a window, a box or a
// menu closes, to whatever control the platform last left it on (or the next one, when a
// control is disabled). That chooses nothing; back in the active window, the focus goes
// to the control the user put it on last.
#pragma once

#include <Qt>

struct FocusCame {
    Qt::FocusReason Reason = Qt::OtherFocusReason;
    bool Active = false;  // the window is the active child
    bool Shown = false;   // the control is visible
    bool TabKey = false;  // Tab or Shift+Tab was pressed in the window just before
};

enum class FocusArrival {
    Click,     // the user clicked the control
    TabKey,    // the user tabbed to it
    Returned,  // came back to the active window by itself: handed to the user's control
    Elsewhere  // moved while another window is active, or inside a hidden window
};

[[nodiscard]] FocusArrival ArrivalOf(const FocusCame& came);

// The arrival chooses the control (and with a grid, its row).
[[nodiscard]] inline bool ChosenByUser(FocusArrival arrival)
{
    return arrival == FocusArrival::Click || arrival == FocusArrival::TabKey;
}
