// What the calibration dialogs show of the drive reads their 500 ms timers make: each
// is a periodic read of the current station (see PeriodicReadRule), one attempt at
// most, and a read that missed shows the time-out at once, so that a value that was
// not read is never shown as present. The value shown carries the time of its read,
// and waits for a fresh read once overdue (see ReadingAge).
#pragma once

#include "app/link/PeriodicReads.h"
#include "app/link/ReadingAge.h"

#include <QString>

#include <cstdint>

class AdjustLink;

// `result` of a timer read as the dialog shows it: true when `text` is to be shown,
// the value read (`age` stamped now), or the time-out text in its place when the read
// missed (`age` cleared); false when the drive refused the read, or when it did not
// fit in the tick's budget and was not sent (what is shown stays, and its age; the
// next tick reads it first).
[[nodiscard]] bool ShowsTimerRead(std::uint32_t result, QString& text, ReadingAge& age);

// The input value of calibration parameter `paramNo` now present at the current
// station's terminal, read through `reads`: as ShowsTimerRead.
[[nodiscard]] bool ReadPresentInput(AdjustLink& link, int paramNo, PeriodicReadRule reads, QString& text,
                                    ReadingAge& age);
