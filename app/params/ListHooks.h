// What the list engine asks of the windows around it: saving, the wait and busy
// windows, the dialogs of the batch and single transfers, and letting window events
// through. A hook left empty does nothing (and answers 0 where it answers).
#pragma once

#include <QString>

#include <functional>

class ListWindow;
class GridModel;

// The operations of the batch window.
enum class BatchOperation { Write = 0, Check = 1, Read = 2 };

// The lists a batch works on, and the windows they belong to.
enum class ListKind {
    All = 0,
    Functional = 1,
    Individual1 = 2,
    Individual2 = 3,
    BasicSettings2 = 4,
    AutoTune = 5,
    Trace = 6
};

// What a batch gave: the entries of its result list (Block Write: -1 when nothing was
// sent) and whether the user cancelled it.
struct BatchAnswer {
    int Result = 0;
    bool Cancelled = false;
};

struct ListHooks {
    // File > Save for the window: kFileSaved, kFileSaveCancelled or kFileSaveFailed (SaveAnswers.h).
    std::function<int(ListWindow&)> FileSave;
    // Shows the wait window of a clear kind (0 to 2) and takes it away again.
    std::function<void(int)> WaitShow;
    // -1 ready, 0 busy (hourglass, the main window's commands do nothing).
    std::function<void(int)> SetUiReady;
    // The batch window on the window's list: operation, write present values.
    std::function<BatchAnswer(ListWindow&, BatchOperation, bool)> Batch;
    // The result list of a batch with `count` failures.
    std::function<void(BatchOperation, int)> ShowFailures;
    // The single-parameter progress window reading or writing row `row`'s parameter.
    std::function<void(int paramNo, int row, ListWindow&, GridModel&)> ReadOne;
    std::function<void(int paramNo, int row, ListWindow&, GridModel&)> WriteOne;
    // The parameter-initialisation dialog: 0, 1 or 2 the clear kind, 3 cancelled.
    std::function<int()> AskInitChoice;
    // Opens the dialog of a special parameter (modal).
    std::function<void(int paramNo, ListWindow&)> OpenDialog;
    // Lets pending window events run once.
    std::function<void()> LetEventsThrough;
};
