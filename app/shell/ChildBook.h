// The book of open child-window kinds in the window table: a kind is open from its
// window's first activation until that window closes. Always keyed on the window that
// activates or closes, never on whichever window happens to be active.
#pragma once

// Marks `kind` open (or closed) and returns how many kinds are open afterwards; a
// kind outside 0 to 20 changes nothing.
int MarkKindOpen(int kind, bool open);
[[nodiscard]] int OpenKindCount();
[[nodiscard]] bool KindOpen(int kind);
// Every kind closed, as the main window starts.
void ClearOpenKinds();
