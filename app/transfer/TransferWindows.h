// The windows of the list commands as the list engine's hooks: the batch window and
// its result list, the single-parameter progress window, the initialisation dialog,
// the wait window and the special parameters' dialogs. The main window adds saving and readiness.
#pragma once

#include "app/params/ListHooks.h"

[[nodiscard]] ListHooks TransferHooks();

// The wait window of a clear kind (0 to 2): shown, painted and taken away again.
void WaitShow(int kind);
// The progress window of one read or write of a list row (captions Reading, Writing).
void ShowSingleTransfer(bool write, int paramNo, int row, ListWindow& window, GridModel& grid);
