#include "app/link/ReadPassSteps.h"

#include "app/core/PendingEvents.h"
#include "app/link/CommSettings.h"
#include "app/link/LateTickGate.h"
#include "app/link/LinkSession.h"
#include "app/link/PollingService.h"
#include "app/link/RequestGaps.h"
#include "platform/TickCount.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace {

std::uint32_t ReplyTimeout()
{
    return static_cast<std::uint32_t>(std::max<int>(GetCommSettings().TimeOut, 0));
}

}  // namespace

ReadPassSteps::ReadPassSteps(QObject* parent) : QObject(parent)
{
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &ReadPassSteps::Turn);
}

void ReadPassSteps::Start(StepFunction step, std::function<void()> done)
{
    Cancel();
    pass_ = std::make_shared<ReadPass>(LeftOutStations());
    // Between two attempts of a step's request the program takes clicks and keys as it
    // does between steps, so a glitch holds no click beyond one reply time-out; a
    // Cancel, a new Start or the owner's end there ends the attempts. A pass made at once
    // (Finish) keeps them for its end, as between its steps.
    pass_->SetGap([alive = QPointer<ReadPassSteps>(this), generation = generation_] {
        if (!alive) {
            return false;
        }
        if (alive->finishing_) {
            RequestGaps::BetweenAttempts();
            return true;
        }
        RunPendingEvents();
        return alive && alive->generation_ == generation;
    });
    step_ = std::move(step);
    done_ = std::move(done);
    timer_.start();
}

void ReadPassSteps::Cancel()
{
    timer_.stop();
    ++generation_;
    step_ = {};
    done_ = {};
    pass_.reset();
}

void ReadPassSteps::Finish()
{
    if (!Running()) {
        return;
    }
    timer_.stop();
    finishing_ = true;
    After after = After::More;
    while (after == After::More) {
        after = MakeStep();
    }
    finishing_ = false;
    if (after == After::Over) {
        End();
    }
}

void ReadPassSteps::Turn()
{
    if (ready_ && !ready_()) {
        return;
    }
    const TickBudget& budget = LinkSession().PeriodicReads.Budget;
    // After a stretch that held the program long the timers' ticks wait for the input
    // that came meanwhile, and then go before the next step: a pass on a slow station
    // leaves the timers their reads of the other stations between its steps. It waits
    // one turn, so that no pass hangs on an input that is never told taken.
    if (budget.AwaitsInput() && !yielded_) {
        yielded_ = true;
        return;
    }
    yielded_ = false;
    // The timers' reads of this turn, or the pass's last step, held the program long
    // already: the step waits for the next turn, the stretch closing at the loop.
    if (budget.Held() > ReplyTimeout() / 2) {
        CloseBudgetAtLoop();
        return;
    }
    const After after = MakeStep();
    if (after == After::Over) {
        timer_.stop();
        End();
    } else if (after == After::More) {
        // Armed again from now: the timers that fell due while the step held the program
        // (a repaint, the probe of a test) go before the next step.
        timer_.start();
    }
}

ReadPassSteps::After ReadPassSteps::MakeStep()
{
    const std::uint32_t start = platform::GetTickCount();
    const unsigned generation = generation_;
    const QPointer<ReadPassSteps> alive(this);
    bool more = false;
    {
        // The step may run an event loop (a box) that cancels or restarts the pass: it
        // works on its own copies.
        const std::shared_ptr<ReadPass> pass = pass_;
        const StepFunction step = step_;
        const ReadPass::Step scope(*pass);
        more = step();
    }
    // The stretch closes before the timers that fell due meanwhile tick; after a long
    // step they wait for the input that came meanwhile (and the next step for them), so
    // the program is not held as long again before the loop takes it.
    StepHeldTheProgram(start);
    if (!alive || generation != generation_) {
        return After::Left;
    }
    return more ? After::More : After::Over;
}

void ReadPassSteps::End()
{
    std::function<void()> done = std::move(done_);
    ++generation_;
    step_ = {};
    done_ = {};
    pass_.reset();
    if (done) {
        done();
    }
}
