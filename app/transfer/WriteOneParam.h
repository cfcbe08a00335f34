// Block Write of one parameter: by its number the user group (Pr.199), a programmed-
// operation step, nothing (Pr.173 to 176, 900, 901, 925), an adjustment value or an
// ordinary value is sent; after a successful write the PC copy, the grid row and a
// linked parameter show what the drive now holds; a failed write is one entry of the
// write errors.
#pragma once

#include "app/transfer/BatchJob.h"
#include "app/transfer/RunStation.h"
#include "app/transfer/TransferLink.h"

#include <cstdint>

// Writes the parameter whose first record is `first` (its row `row`, 0 when not shown)
// when it is a member; the records it covers are passed over by the caller.
void WriteOneParam(BatchJob& job, RunStation& station, int first, int row, bool member);
// The link's WriteParameter of an item, the program painted between its read of the
// present value and its write.
[[nodiscard]] std::uint32_t WriteItemParameter(BatchJob& job, int station, int paramNo, float value,
                                               ParamTexts& texts);
