/*
 * Carries out the decisions that CommonKeyDecision and ParamFormKeyDecision make about a key
 * press, by calling the host inside IgnoringErrors. The key code is passed by reference, and 0
 * tells the caller that the key was used up.
 */
#include "app/core/widgets/KeyShortcuts.h"

#include "app/core/IgnoringErrors.h"

#include <QWidget>

namespace {

constexpr int kModeExt = 0;
constexpr int kModePu = 1;
constexpr int kModeLnk = 2;

}  // namespace

void CommonKeyDown(int& keyCode, int shift, ShortcutHost& host, QWidget* control)
{
    const KeyDecision decision = CommonKeyDecision(keyCode, shift, control != nullptr, host.MainWindowActive());
    // Consumed and Action are read independently, and the code is cleared before the action runs,
    // so it stays 0 even if the action fails.
    if (decision.Consumed) {
        keyCode = 0;
    }
    IgnoringErrors([&] {
        switch (decision.Action) {
        case CommonKeyAction::None:
            break;
        case CommonKeyAction::ShowDebugWindow:
            host.ShowDebugWindow();
            break;
        case CommonKeyAction::FocusPassedControl:
            // Relies on the decision choosing this only when it was told that a control was
            // passed; there is no null check here.
            control->setFocus();
            break;
        case CommonKeyAction::ToggleLine:
            host.LineControl();
            break;
        case CommonKeyAction::ModeExt:
            host.ChangeDrvMode(kModeExt);
            break;
        case CommonKeyAction::ModePu:
            host.ChangeDrvMode(kModePu);
            break;
        case CommonKeyAction::ModeLnk:
            host.ChangeDrvMode(kModeLnk);
            break;
        case CommonKeyAction::FocusStationBox:
            host.FocusStationBox();
            break;
        }
    });
}

void ParamFormKeyDown(int& keyCode, int shift, ShortcutHost& host)
{
    const ParamKeyAction action =
        ParamFormKeyDecision(keyCode, shift, host.MainWindowActive(), host.MainWindowEnabled());
    // Without an action the key code stays untouched for the caller.
    if (action == ParamKeyAction::None) {
        return;
    }
    keyCode = 0;
    IgnoringErrors([&] { host.RunParamAction(action); });
}
