// The three runs of a parameter list batch against the current station's drive,
// walking the model's definitions in master order, one parameter (its run of
// records) at a time: Block Write sends the list's updated (or present) values,
// Block Check compares the drive's values with the PC's, Block Read reads them into
// the PC copy and the grid. Each stops between parameters once the job is cancelled
// and appends what failed to its result list, which it empties first.
#pragma once

#include "app/transfer/BatchJob.h"

void RunBlockWrite(BatchJob& job);
void RunBlockCheck(BatchJob& job);
void RunBlockRead(BatchJob& job);

// The run of the operation, as one pass of requests (see ReadPass: a missed attempt
// tried again after a gap; a station that answered none of a request's attempts is not
// asked again in the run).
void RunBatch(BatchJob& job, BatchOperation op);

// The entries a batch gathered: the length of its result list.
[[nodiscard]] int BatchEntryCount(const BatchJob& job, BatchOperation op);
