/*
 * Maps a key code and shift state to a main window action, leaving the action itself to the
 * caller.
 */
#include "app/shell/MainKeys.h"

#include "app/core/WindowHelpers.h"

namespace {

constexpr int kKeyEscape = 27;
constexpr int kKeyF2 = 113;

}  // namespace

MainKeyAction MainFormKeyDecision(int keyCode, int shift)
{
    // Both modifiers are needed; Ctrl alone falls through to None.
    if (keyCode == kKeyF2 && (shift & (kShiftKey | kCtrlKey)) == (kShiftKey | kCtrlKey)) {
        return MainKeyAction::DebugWindow;
    }
    if (keyCode == kKeyEscape) {
        return MainKeyAction::FocusActiveChild;
    }
    if (keyCode == 'N' && (shift & kCtrlKey) != 0) {
        return MainKeyAction::FocusStationBox;
    }
    return MainKeyAction::None;
}
