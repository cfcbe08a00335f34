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

// Whether the busy window shows, and its texts (for tests).
[[nodiscard]] bool BusyWindowShown();
[[nodiscard]] QString BusyWindowMessage();
