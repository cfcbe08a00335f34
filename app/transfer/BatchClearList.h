// The user-clear list (Pr.199) as a batch reads it: one block of 32 parameter numbers a
// request, the program kept painted between them, so a station that answers late holds
// it one block at a time, not the list's 32 requests at once.
#pragma once

#include "app/transfer/BatchJob.h"
#include "app/transfer/TransferLink.h"

#include <cstdint>

[[nodiscard]] std::uint32_t ReadClearList(BatchJob& job, int station, GroupList& list);
