/*
 * Repeats the steps until a pass ends with settling() false. The timeout calls settled() before
 * Run(), so a settling() that stays true repeats without end.
 */
#include "app/transfer/AdjustOkPass.h"

#include "app/link/CalibrationProcedures.h"

#include <utility>

AdjustOkPass::AdjustOkPass(QObject* parent) : QObject(parent)
{
    settle_.setSingleShot(true);
    settle_.setInterval(kAdjustSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] {
        steps_.settled();
        Run();
    });
}

void AdjustOkPass::Start(Steps steps, std::function<void()> done)
{
    // A timeout still pending from an earlier start would act on the new steps.
    settle_.stop();
    steps_ = std::move(steps);
    done_ = std::move(done);
    Run();
}

void AdjustOkPass::Run()
{
    pass_.Start(steps_.step, [this] {
        if (steps_.settling()) {
            settle_.start();
            return;
        }
        done_();
    });
}
