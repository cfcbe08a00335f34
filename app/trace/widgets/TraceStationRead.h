// The current station's trace settings read for a window that shows them, one drive
// read a step from a 0 ms timer, the first once the window is drawn (see PaintGate):
// the window is disabled while they are read, so the program repaints and answers
// between reads, and refilled once they are in.
#pragma once

#include "app/link/ReadPassSteps.h"

#include <functional>

class QWidget;

class TraceStationRead {
public:
    explicit TraceStationRead(QWidget& window);

    // Reads the settings afresh (a read under way starts again); `shown` refills the
    // window after the last read.
    void Start(std::function<void()> shown);
    [[nodiscard]] bool Running() const { return steps_.Running(); }

private:
    QWidget& window_;
    ReadPassSteps steps_;
};
