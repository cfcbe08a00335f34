// The wait box shown while a drive clears its parameters: three lines, no caption.
// It is painted at once and closes itself at the next pass of the event loop, so it
// stays on the screen while the caller runs its blocking clear command.
#pragma once

class QDialog;

namespace frmWait {
// Shows the box for clearing kind 0 (parameter), 1 (all) or 2 (user) and returns at once.
void waitshow(int bytInif);
// The box while it is shown, else null.
[[nodiscard]] QDialog* Shown();
}  // namespace frmWait
