// Runs a pass of reads step by step from a 0 ms timer: one step (one drive request at
// most, its further attempts after a gap of painting) at each turn of the event loop,
// under the pass's rules (see ReadPass), so the program repaints and takes input
// between steps and holds it one reply time-out at most at a time. A step waits for a
// turn in which the timers' reads held the program less than half a time-out, and what
// it holds counts in their budget of that turn, and, where the owner says so, for a
// turn in which its window is ready (painted once it is shown); after a step that held
// the program long, the timers' ticks that waited for the input go before the next
// step, so the pass keeps no other station's reads waiting. Cancel, a new Start or the
// owner's end stops the pass.
#pragma once

#include "app/link/ReadPass.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class ReadPassSteps : public QObject {
public:
    // One step of the pass; false once no step is left (that call may have made one).
    using StepFunction = std::function<bool()>;

    explicit ReadPassSteps(QObject* parent = nullptr);

    // Starts a pass of `step`s; `done` runs after the last (not after Cancel). A pass
    // under way is cancelled first.
    void Start(StepFunction step, std::function<void()> done = {});
    void Cancel();
    [[nodiscard]] bool Running() const { return timer_.isActive(); }
    // Every step of this and later passes waits for a turn in which `ready` holds.
    void WaitFor(std::function<bool()> ready) { ready_ = std::move(ready); }
    // Makes the steps left at once, then `done` (a caller that needs the pass's outcome
    // before it goes on).
    void Finish();

private:
    // After a step: more are left, the pass is over, or it was cancelled or started
    // afresh meanwhile (a box within the step let a click through).
    enum class After { More, Over, Left };
    void Turn();
    [[nodiscard]] After MakeStep();
    void End();

    QTimer timer_;
    // The last turn let the timers' ticks that waited for the input go first.
    bool yielded_ = false;
    std::shared_ptr<ReadPass> pass_;
    unsigned generation_ = 0;
    // Finish makes the steps left at once.
    bool finishing_ = false;
    StepFunction step_;
    std::function<void()> done_;
    std::function<bool()> ready_;
};
