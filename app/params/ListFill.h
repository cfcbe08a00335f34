// The fill of a parameter list window: the rows of the all list or of an
// individual list, then the setting panel in step with the active row.
#pragma once

class ListWindow;

// Rebuilds the window's rows (the all list, or an individual list) and mirrors the
// active row; message 17 when no station is configured.
void FillList(ListWindow& window, bool fullRefresh);
