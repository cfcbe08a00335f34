// Lets the program's pending work run from inside a long piece of work on the window
// thread: repaints, the timers and what the event loop takes at the time and, unless
// told otherwise, the user's clicks and keys.
//
// A bare processEvents called while a posted call runs (a 0 ms single shot, a queued
// signal) skips what was posted before that call began as long as nothing new was
// posted since: a window asked to repaint just before the work began would stay
// unpainted to its end. The posted repaints are sent first for that reason; the other
// posted events then go as processEvents delivers them (a posted step of other work may
// run in the gap, as it does whenever something new was posted).
#pragma once

#include <functional>

enum class UserInput { Taken, Waits };

void RunPendingEvents(UserInput input = UserInput::Taken);

// Called after each run of the events that took the user's input, as a turn of the
// event loop that waits for more is seen by whoever watches the loop; the measure of
// how long a click waits listens here. Nothing by default; an empty one ends it.
void WatchInputTurns(std::function<void()> watcher);
