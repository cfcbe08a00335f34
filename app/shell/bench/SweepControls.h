// The controls the sweep of the main window's actions finds in the program itself:
// the entries of the menu bar (its menus walked down), and the buttons of a window
// or dialog. Each has a key the sweep's table of cases names it by (object names
// joined, "mnuDisplay/mnuTrace" for an entry, the window's key and " > " and the
// button's name for a button) and a caption for the sweep's table.
#pragma once

#include <QPointer>
#include <QString>

#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

struct SweepControl {
    QString key;
    QString caption;
    QPointer<QObject> object;
    // For an entry: the menus from the bar down to it, opened in turn as the user does.
    std::vector<QPointer<QMenu>> menus;
};

// The key of a button's part: its object name, else its text without '&'.
[[nodiscard]] QString ControlName(const QObject& control);

// Every entry of the bar's menus that runs a command, in the menus' order.
[[nodiscard]] std::vector<SweepControl> MenuEntries(const QMenuBar& bar);

// The push and tool buttons of `window` (those Qt builds into its own controls, such as
// a tab bar's arrows, left out), keyed below `prefix`; none inside the widgets of
// `without` (the MDI area, when the main window's own buttons are asked for).
[[nodiscard]] std::vector<SweepControl> ButtonsOf(QWidget& window, const QString& prefix,
                                                  const std::vector<const QWidget*>& without = {});

// Opens the entry's menus as the user does (their aboutToShow) and runs it when it is
// enabled; false when it is not.
bool TriggerEntry(const SweepControl& entry);
