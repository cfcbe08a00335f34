// Follows whether the MDI child window holding a form is the active one: only
// another child window taking over deactivates it; a dialog or a message box over
// the main window does not.
#pragma once

#include <functional>

class QWidget;

// Hooks `form` once it sits in an MDI area and calls `changed` (true on activation,
// false on deactivation), also at once when it is already active. False while the
// form is not yet in an MDI area.
bool WatchMdiActivation(QWidget& form, std::function<void(bool)> changed);
