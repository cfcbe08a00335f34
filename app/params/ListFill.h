// The fill of a parameter list window: the rows of the all list, of the functional
// list's tabs or of an individual list, then the setting panel in step with the active row.
#pragma once

class ListWindow;

// Rebuilds the window's rows (the all list, every tab of the functional list, or an
// individual list; without fullRefresh the values of the rows there are) and mirrors the
// active row; message 17 when no station is configured.
void FillList(ListWindow& window, bool fullRefresh);
