/*
 * Works out what a key press, a window kind or a progress fraction should lead to, without
 * touching any window. The functions keep no state and depend only on their arguments, so the
 * window code passes in the current situation and acts on the answer.
 */
#include "app/core/WindowHelpers.h"

#include "app/core/ReferenceRows.h"

#include <cmath>
#include <utility>

namespace {

// Windows virtual-key codes; for letters these equal the upper-case character, which is why the
// cases below can use 'O' or 'X'.
constexpr int kKeyEscape = 0x1B;
constexpr int kKeyF2 = 0x71;

}  // namespace

KeyDecision CommonKeyDecision(int keyCode, int shift, bool controlGiven, bool mainActive)
{
    if (mainActive) {
        return {};
    }
    const bool alt = (shift & kAltKey) != 0;
    switch (keyCode) {
    case kKeyF2:
        // Both bits must be set: shift 3 (Shift and Ctrl) opens the window, shift 1 gives no
        // action. The key is consumed either way.
        return {(shift & (kShiftKey | kCtrlKey)) == (kShiftKey | kCtrlKey) ? CommonKeyAction::ShowDebugWindow
                                                                           : CommonKeyAction::None,
                true};
    case kKeyEscape:
        return {controlGiven ? CommonKeyAction::FocusPassedControl : CommonKeyAction::None, true};
    case 'O':
        return {alt ? CommonKeyAction::ToggleLine : CommonKeyAction::None, true};
    case 'X':
        return {alt ? CommonKeyAction::ModeExt : CommonKeyAction::None, true};
    case 'U':
        return {alt ? CommonKeyAction::ModePu : CommonKeyAction::None, true};
    case 'L':
        return {alt ? CommonKeyAction::ModeLnk : CommonKeyAction::None, true};
    case 'N':
        // Unlike the letters above, N is consumed only together with Ctrl; otherwise it is left
        // for the focused control.
        if (shift & kCtrlKey) {
            return {CommonKeyAction::FocusStationBox, true};
        }
        return {};
    default:
        return {};
    }
}

ParamKeyAction ParamFormKeyDecision(int keyCode, int shift, bool mainActive, bool mainEnabled)
{
    if (mainActive || !mainEnabled || (shift & kAltKey) == 0) {
        return ParamKeyAction::None;
    }
    // Keep these letters apart from O, X, U and L, which CommonKeyDecision has already consumed by
    // the time this function is asked.
    static const std::pair<int, ParamKeyAction> kKeys[] = {
        {'J', ParamKeyAction::FocusParamNumber}, {'E', ParamKeyAction::FocusSetValue},
        {'D', ParamKeyAction::HelpOnParam},      {'G', ParamKeyAction::ChangeList},
        {'R', ParamKeyAction::InitializeParams}, {'Y', ParamKeyAction::CopyFromFile},
        {'B', ParamKeyAction::BlockRead},        {'A', ParamKeyAction::ReadParam},
        {'C', ParamKeyAction::BlockCheck},       {'K', ParamKeyAction::BlockWrite},
        {'I', ParamKeyAction::WriteParam},       {'Q', ParamKeyAction::EditIndividualList},
    };
    for (const auto& [key, action] : kKeys) {
        if (key == keyCode) {
            return action;
        }
    }
    return ParamKeyAction::None;
}

std::optional<QString> ListWindowCaption(int kind, const QString& title, const QString& listFile,
                                         const QString& systemFile)
{
    if (kind == WkSystemSettings || kind == WkBasicSettings1) {
        return title + QLatin1Char(' ') + systemFile;
    }
    if ((kind >= WkAllList && kind <= WkIndividualList2) || kind == WkBasicSettings2) {
        return title + QLatin1Char(' ') + (listFile.isEmpty() ? systemFile : listFile);
    }
    return std::nullopt;
}

int FindListIndex(const QString& text, const QStringList& entries)
{
    const qsizetype i = entries.indexOf(text);
    // 0 also stands for "not found", so a caller cannot tell that from a match on the first entry,
    // and with an empty list it is not a valid index.
    return i < 0 ? 0 : static_cast<int>(i);
}

int PercentBarValue(double fraction, bool complete)
{
    // Rounds halves up, then pulls unfinished work off both ends: 0.004 rounds to 0 and shows 1,
    // 0.996 rounds to 100 and shows 99. `complete` only lifts that correction and does not force
    // 100. The fraction is expected within 0 to 1, as nothing here clamps it.
    int p = static_cast<int>(std::floor(fraction * 100.0 + 0.5));
    if (p == 0 && !complete) {
        p = 1;
    } else if (p == 100 && !complete) {
        p = 99;
    }
    return p;
}
