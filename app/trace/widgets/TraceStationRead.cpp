#include "app/trace/widgets/TraceStationRead.h"

#include "app/trace/TraceStation.h"

#include <QWidget>

void TraceStationRead::Start(std::function<void()> shown)
{
    window_.setEnabled(false);
    steps_.Start([] { return UpdateTraceStationStep(); },
                 [this, shown = std::move(shown)] {
                     window_.setEnabled(true);
                     shown();
                 });
}
