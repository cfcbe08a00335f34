/*
 * Maps Qt keys and modifiers to classic key codes and a shift bit mask: ranges are computed by
 * offset, a few keys depend on the keypad modifier, and the rest are looked up in a table, with 0
 * for no match.
 */
#include "app/core/KeyCodes.h"

#include "app/core/WindowHelpers.h"

#include <array>
#include <utility>

namespace {

constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeyF1 = 112;
constexpr int kPadZero = 96;

constexpr std::array<std::pair<int, int>, 14> kNamedKeys{{
    {Qt::Key_Return, kKeyEnter},
    {Qt::Key_Enter, kKeyEnter},
    {Qt::Key_Escape, kKeyEscape},
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
}};

}  // namespace

int ClassicKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        // Qt's digit values equal their character codes, so they pass unchanged; keypad 5 gives 96
        // + 5 = 101.
        return keypad ? kPadZero + (qtKey - Qt::Key_0) : qtKey;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return qtKey;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        // F5 gives 112 + 4 = 116.
        return kKeyF1 + (qtKey - Qt::Key_F1);
    }
    if (qtKey == Qt::Key_Delete) {
        return 46;
    }
    if (qtKey == Qt::Key_Minus) {
        return keypad ? 109 : 189;
    }
    if (qtKey == Qt::Key_Period) {
        return keypad ? 110 : 190;
    }
    for (const auto& [key, code] : kNamedKeys) {
        if (key == qtKey) {
            return code;
        }
    }
    return 0;
}

int ShiftState(Qt::KeyboardModifiers modifiers)
{
    // The bits combine, so Shift with Ctrl gives 1 | 2 = 3.
    return (modifiers.testFlag(Qt::ShiftModifier) ? kShiftKey : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? kCtrlKey : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? kAltKey : 0);
}
