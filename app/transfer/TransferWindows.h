// The windows of the list commands as the list engine's hooks: the batch window and
// its result list, the single-parameter progress window, the initialisation dialog,
// the wait window and the special parameters' dialogs. The main window adds saving and readiness.
#pragma once

#include "app/params/ListHooks.h"
#include "app/transfer/BatchRecords.h"

[[nodiscard]] ListHooks TransferHooks();

// The wait window of a clear kind (0 to 2): shown, painted and taken away again.
void WaitShow(int kind);
// The result list of a batch's first `count` entries, shown modally.
void ShowResultList(const BatchResults& results, BatchOperation op, int count);
