/*
 * Hands each parameter and its grid row to the run's callback, then moves the bar and lets events
 * or painting in, so a cancel set by either takes effect before the next parameter.
 */
#include "app/transfer/BatchWalk.h"

#include "app/params/ParamClasses.h"
#include "app/transfer/MemberWalk.h"

void WalkList(BatchJob& job, RunStation& station, const WalkRules& rules, const WalkItem& item,
              const WalkItem& unreached)
{
    job.TakesCancel = rules.Events;
    const std::span<const ParamDef> defs(station.Defs.data(), station.Defs.size());
    MemberWalk walk(job.Kind, job.Tab, defs, job.Entries);
    const int count = static_cast<int>(defs.size());
    int row = 0;
    for (int i = 0; i < count; i += RecordsOfParam(defs, i)) {
        if (job.Cancelled && !unreached) {
            return;
        }
        if (walk.Exhausted()) {
            if (!job.Cancelled) {
                job.Frame.DrawFull();
            }
            return;
        }
        const bool member = walk.Member(i);
        // Counted after a cancel too, so unreached members still get their own rows.
        row += member ? 1 : 0;
        if (job.Cancelled) {
            unreached(i, member ? row : 0, member);
            continue;
        }
        item(i, member ? row : 0, member);
        // A parameter on records 4 to 6 with offset 1 shows 4 + 3 - 1 + 1 = 7.
        job.Frame.UpdateProgress(i + RecordsOfParam(defs, i) - 1 + rules.ProgressOffset);
        if (rules.Events) {
            job.Frame.LetEventsThrough();
        } else {
            job.Frame.KeepPainted();
        }
    }
}
