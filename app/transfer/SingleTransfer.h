// The Read and Write commands on one list row, run inside the single-transfer
// window: the row's parameter read from the current station's drive into the PC
// copy and the row, or the row's updated value written to it, followed by what the
// drive changed with it (linked rows, read-backs, the Pr.21 increments) and the
// completion message. Every drive request goes through the transfer link.
#pragma once

#include "app/transfer/TransferLink.h"

class GridModel;
class ListWindow;
class TransferLink;

void RunSingleRead(TransferLink& link, int paramNo, int row, ListWindow& window, GridModel& grid);
void RunSingleWrite(TransferLink& link, int paramNo, int row, ListWindow& window, GridModel& grid);
// Whether RunSingleWrite of `paramNo` writes the current station's user-clear list:
// then `list` is the list it writes and `readBack` whether it reads the list back.
[[nodiscard]] bool WritesClearList(int paramNo, GroupList& list, bool& readBack);
