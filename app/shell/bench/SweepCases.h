// The table of the sweep of the main window's actions: which entries and buttons it
// runs (a case, with what is made ready first where the action needs it) and which it
// deliberately leaves, each with why. A key names an entry ("mnuDisplay/mnuTrace"),
// the main window's own buttons ("Main > sscmdLineControl"), a button of the window
// an entry opens ("mnuDisplay/mnuTrace > cmdRead") and a button of the dialog that
// button opens ("mnuDisplay/mnuOscilloscope > cmdSettei > OK"). A skip key starting
// "* > " holds for that button in every window, one ending " > *" for every button of
// that window (not for those of the dialogs they open) that has no case of its own.
#pragma once

#include <QString>

class OnlineMainWindow;
class QWidget;

struct SweepCase {
    const char* key;
    // What is made ready in the window the entry opened before the buttons are
    // pressed (rows to read, a station to read them of); may be null.
    void (*prepare)(const OnlineMainWindow& main, QWidget& window) = nullptr;
    // The fault set before the buttons ahead of the measured one are pressed (a Cancel
    // measured while the press before it waits on the station), not just before it.
    bool faultFirst = false;
};

struct SweepSkip {
    const char* key;
    const char* reason;
};

// The case of `key`, or null.
[[nodiscard]] const SweepCase* FindSweepCase(const QString& key);
// Why `key` is left, or null when it is not.
[[nodiscard]] const char* SweepSkipReason(const QString& key);
