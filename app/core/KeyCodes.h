// The key codes and shift state the windows' key handlers work with, taken from a Qt key.
#pragma once

#include <Qt>

// The classic key code of a Qt key: letters and digits as their characters, the
// keypad digits 96 to 105, Enter 13, Esc 27, F1 112 and so on; 0 for keys without one.
[[nodiscard]] int ClassicKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
// 1 Shift, 2 Ctrl, 4 Alt.
[[nodiscard]] int ShiftState(Qt::KeyboardModifiers modifiers);
