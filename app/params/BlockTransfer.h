// Block Read, Block Write and Block Check of the active list window: ONLINE check,
// confirmation, polling held while the batch runs, and the result message or the
// list of failed parameters afterwards. ListBusy is 0 and polling armed on every way out.
#pragma once

class ListWindow;

void BlockReadList(ListWindow& window);
void BlockWriteList(ListWindow& window);
void BlockCheckList(ListWindow& window);

// How many rows the batch would work on for this window (0: nothing to do).
[[nodiscard]] int BatchRowCount(ListWindow& window);
