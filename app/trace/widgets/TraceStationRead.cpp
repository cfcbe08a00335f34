/*
 * Runs UpdateTraceStationStep through ReadPassSteps, held back by the PaintGate condition set in
 * the constructor, and keeps the window disabled until the pass completes.
 */
#include "app/trace/widgets/TraceStationRead.h"

#include "app/link/widgets/PaintGate.h"
#include "app/trace/TraceStation.h"

#include <QWidget>

TraceStationRead::TraceStationRead(QWidget& window) : window_(window)
{
    steps_.WaitFor((new PaintGate(window))->Condition());
}

void TraceStationRead::Start(std::function<void()> shown)
{
    window_.setEnabled(false);
    steps_.Start([] { return UpdateTraceStationStep(); },
                 [this, shown = std::move(shown)] {
                     // Enabled before the callback, so `shown` refills a window that is already
                     // active.
                     window_.setEnabled(true);
                     shown();
                 });
}
