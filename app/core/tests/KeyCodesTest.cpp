// Qt keys as the classic key codes and shift state of the key handlers.
#include "app/core/KeyCodes.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyCodes, QtKeysBecomeClassicKeyCodes)
{
    // The keypad modifier changes the code of the same Qt key: 5 gives 53 from the main row and
    // 101 from the keypad. Control leaves a letter's code alone, and Shift by itself gives 0.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    } rows[] = {
        {Qt::Key_Return, Qt::NoModifier, 13},   {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, Qt::NoModifier, 27},   {Qt::Key_F2, Qt::NoModifier, 113},
        {Qt::Key_5, Qt::NoModifier, '5'},       {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_N, Qt::ControlModifier, 'N'},  {Qt::Key_Minus, Qt::KeypadModifier, 109},
        {Qt::Key_Backspace, Qt::NoModifier, 8}, {Qt::Key_Shift, Qt::ShiftModifier, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ClassicKeyCode(row.key, row.modifiers), row.code) << row.key;
    }
    // The modifiers add up as bits: Shift with Control gives 3, Alt gives 4, and the keypad
    // modifier adds nothing.
    EXPECT_EQ(ShiftState(Qt::ShiftModifier | Qt::ControlModifier), 3);
    EXPECT_EQ(ShiftState(Qt::AltModifier | Qt::KeypadModifier), 4);
}

}  // namespace
