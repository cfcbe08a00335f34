// One batch of a parameter list against the current station's drive as the runs see
// it: the drive operations, the window's progress and event pump, the list (kind,
// grid, functional tab and member entries), the mode and what the batch gathered.
#pragma once

#include "app/params/ListHooks.h"
#include "app/transfer/BatchRecords.h"

#include <vector>

class GridModel;
class TransferLink;

// What a run asks of the batch window between items.
class BatchFrame {
public:
    virtual ~BatchFrame() = default;
    // The bar for `done` of the batch's total.
    virtual void UpdateProgress(int done) = 0;
    // The bar drawn full (a member list used up before the last record).
    virtual void DrawFull() = 0;
    // Pending window events run (a Cancel press is noticed here).
    virtual void LetEventsThrough() = 0;
    // Where a run takes no Cancel (within an item, and between items where the run
    // takes none): the program paints and its timers run; the clicks and keys wait for
    // the next LetEventsThrough, or, in a run that takes no Cancel at all (see
    // BatchJob::TakesCancel), are refused, Cancel's too, as the busy window's they are.
    virtual void KeepPainted() = 0;
};

// An entry of a member list; for the trace list an entry the model lacks is passed over.
struct MemberEntry {
    int ParamNo = -1;
    bool InModel = true;
};

struct BatchJob {
    BatchJob(TransferLink& link, BatchFrame& frame, BatchResults& results, ListKind kind = ListKind::All,
             GridModel* grid = nullptr)
        : Link(link), Frame(frame), Results(results), Kind(kind), Grid(grid)
    {
    }

    TransferLink& Link;
    BatchFrame& Frame;
    BatchResults& Results;
    ListKind Kind = ListKind::All;
    GridModel* Grid = nullptr;  // the list's grid (the selected tab's); none: nothing shown
    int Tab = 0;                // the functional list's selected tab
    // Individual lists, basic-settings and trace list: the entries in list order.
    std::vector<MemberEntry> Entries;
    // Block Write: the updated values (true) or the present ones.
    bool UseUpdated = true;
    // The run takes Cancel between items (set by the walk from its rules).
    bool TakesCancel = true;
    // Set by Cancel (noticed between items) and by a Block Read time-out.
    bool Cancelled = false;
    bool UserCancelled = false;
    // Block Write: some value was sent.
    bool Written = false;
};
