// The walk of a batch over the model's definitions in master order: one step per
// parameter (its run of records), membership by the list, member k on grid row k,
// a stop before each step once the job is cancelled (the steps not reached then told
// apart where the run asks for them), and a full bar when a member list is used up
// before the last record.
#pragma once

#include "app/transfer/BatchJob.h"
#include "app/transfer/RunStation.h"

#include <functional>

struct WalkRules {
    // Pending events run after each step; else the program is only kept painted, and
    // the job takes no Cancel (BatchJob::TakesCancel).
    bool Events = true;
    // The bar shows the index of the parameter's last record plus this.
    int ProgressOffset = 0;
};

// What the walk does with a parameter: its first record, its row (0 for a non-member)
// and membership.
using WalkItem = std::function<void(int first, int row, bool member)>;

// `item` gets each parameter the walk reaches; once the job is cancelled, `unreached`
// (when given) gets each parameter the walk did not reach, with no progress or events.
void WalkList(BatchJob& job, RunStation& station, const WalkRules& rules, const WalkItem& item,
              const WalkItem& unreached = {});
