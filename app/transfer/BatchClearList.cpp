/*
 * Steps a block reader over the job's link until it has no next step, painting the program between
 * steps.
 */
#include "app/transfer/BatchClearList.h"

#include "app/link/ParameterProcedures.h"

std::uint32_t ReadClearList(BatchJob& job, int station, GroupList& list)
{
    ClearTargetsRead read(
        [&job, station](int first, std::int32_t& mask) { return job.Link.ReadClearBlock(station, first, mask); },
        list);
    while (read.Next()) {
        job.Frame.KeepPainted();
    }
    return read.Result();
}
