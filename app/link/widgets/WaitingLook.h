// How a value a timer read looks while it waits for a fresh read (see ReadingAge), the
// same in every window, in either language and in the window's printouts: greyed,
// its colours faded towards what lies behind them (kWaitingOpacity) and its text grey,
// with a tooltip saying so where it has a widget of its own. The windows ask the ages of their values at every tick
// and, through StartAgeChecks, while their reads do not run (a window paused, a box
// open), so a value fades once overdue whatever holds its reads up.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include <functional>
#include <optional>

class QObject;
class QTimer;
class QWidget;

// How much of a waiting value's colour shows over its background.
inline constexpr double kWaitingOpacity = 0.4;

// `colour` as a waiting value shows it over `background`.
[[nodiscard]] QColor WaitingColour(const QColor& colour, const QColor& background);
// The tooltip of a waiting value.
[[nodiscard]] QString WaitingTip();

// A text panel (a label that shows one value): while `waiting` the background it fills
// itself faded, its text grey on that (whatever colour it had, so that it stays
// readable), with the waiting tooltip; else as `live` has it (none: as its parent's
// palette has it). A window that colours the panel by its value gives that palette
// each time.
void ShowWaiting(QWidget& panel, bool waiting, const std::optional<QPalette>& live = std::nullopt);
// The panel shows the waiting look.
[[nodiscard]] bool ShownWaiting(const QWidget& panel);

// How often a window looks at the ages of what it shows besides its ticks.
inline constexpr int kAgeCheckInterval = 500;
// Calls `show` every kAgeCheckInterval ms on a timer of `owner`.
QTimer* StartAgeChecks(QObject& owner, std::function<void()> show);
