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

class QObject;

// Taken: the user's clicks and keys go to the program. Waits: they stay queued until the
// work is done. Refused: the program is busy with a command of the user's and takes
// them as a busy window does: a press of the mouse or of a key (a shortcut's too) does
// nothing, and the release of a refused press with it, unless it is aimed at a control
// marked TakenWhileBusy (a stop); every other release goes through, so a button or key
// held down to run a drive stops it.
enum class UserInput { Taken, Waits, Refused };

void RunPendingEvents(UserInput input = UserInput::Taken);

// Marks `control` (and what lies within it) as one whose presses a busy program takes.
void TakeWhileBusy(QObject& control);

// Called after each run of the events that took the user's input, as a turn of the
// event loop that waits for more is seen by whoever watches the loop; the measure of
// how long a click waits listens here. Nothing by default; an empty one ends it.
void WatchInputTurns(std::function<void()> watcher);

// The program shows it is busy with a command from the first refusing gap of the
// command until it ends: `shown` true, then false. The window layer sets the pointer;
// nothing by default.
void SetBusyPointerHook(std::function<void(bool shown)> hook);

// One command's busy look: shown at its first Show, gone with it.
class BusyPointer {
public:
    BusyPointer() = default;
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

    void Show();

private:
    bool shown_ = false;
};
