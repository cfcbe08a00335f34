// The parameter list windows in the main window: the all, functional and individual
// lists (kinds 1 to 4) and the two basic-settings windows, which open one another and
// save through the main window's File Save.
#pragma once

#include "app/shell/ChildWindow.h"

[[nodiscard]] ChildWindow CreateListWindow(WindowContext& context, int kind);
[[nodiscard]] ChildWindow CreateBasicSettings1(WindowContext& context, int kind);
[[nodiscard]] ChildWindow CreateBasicSettings2(WindowContext& context, int kind);
