// The main window's own keys: the shortcuts its title strip, setting area and command
// buttons share (Ctrl+Shift+F2 the debug window, Esc back to the active child window,
// Ctrl+N the station box), on the key codes and shift state of KeyCodes.h.
#pragma once

#include "app/core/KeyCodes.h"

enum class MainKeyAction { None, DebugWindow, FocusActiveChild, FocusStationBox };

[[nodiscard]] MainKeyAction MainFormKeyDecision(int keyCode, int shift);
