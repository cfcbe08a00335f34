// The ready flag the main window's commands test, with its hourglass, and the small
// modeless busy window shown while a child window loads.
#pragma once

#include <QString>

// Any non-zero value means ready: the pointer returns, the main window is enabled
// and the commands work again.
// Zero: the hourglass, and the commands do nothing.
void SetUiReady(int ready);

// Only -1 shows the busy window (with the caption and message given); any other
// value takes it away. Failures to show it are ignored.
void ShowBusyWindow(int show, const QString& caption = QString(), const QString& message = QString());

// The busy state of a window whose opening reads go on in steps after it opened (a
// pass of reads): while any such window reads, the program is busy and the busy window
// shows the loading text with `title` (the last one given); the last to end ends both.
void SetOpeningBusy(bool busy, const QString& title = QString());
// How many windows' opening reads go on in steps.
[[nodiscard]] int OpeningsBusy();

// Whether the busy window shows, and its texts (for tests).
[[nodiscard]] bool BusyWindowShown();
[[nodiscard]] QString BusyWindowMessage();
