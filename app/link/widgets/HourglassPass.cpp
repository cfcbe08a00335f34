/*
 * Runs a pass of steps under the wait cursor and takes the cursor down on whichever end comes
 * first: the last step, a cancel or destruction.
 */
#include "app/link/widgets/HourglassPass.h"

#include "app/link/widgets/PaintGate.h"

#include <QApplication>

#include <utility>

HourglassPass::HourglassPass(QObject* parent) : QObject(parent) {}

HourglassPass::~HourglassPass()
{
    Pointer(false);
}

void HourglassPass::Start(ReadPassSteps::StepFunction step, std::function<void()> done)
{
    Pointer(true);
    // The pointer goes back first, so `done` may open a box or start the next pass.
    steps_.Start(std::move(step), [this, done = std::move(done)] {
        Pointer(false);
        if (done) {
            done();
        }
    });
}

void HourglassPass::Cancel()
{
    steps_.Cancel();
    Pointer(false);
}

void HourglassPass::PaintFirst(QWidget& window)
{
    steps_.WaitFor((new PaintGate(window))->Condition());
}

// Qt stacks override cursors; shown_ keeps one restore to each set, however often this is called.
void HourglassPass::Pointer(bool shown)
{
    if (shown == shown_) {
        return;
    }
    shown_ = shown;
    if (shown) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}
