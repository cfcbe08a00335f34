/*
 * Tracks two busy signs, the ready flag and the modeless busy window, each with its own hourglass.
 * SetOpeningBusy drives both through a count kept in the shell state, so overlapping openings
 * share one busy period. The window and its label live in a function-local static and are made
 * anew after each hiding.
 */
#include "app/shell/BusyWindow.h"

#include "app/core/StringTable.h"
#include "app/shell/ShellState.h"
#include "app/transfer/frmLoadmsg.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <memory>

namespace {

// Qt stacks override cursors, so each set needs one restore. Remembering the state lets repeated
// calls with the same value push or pop nothing.
class BusyCursors {
public:
    void Set(bool busy)
    {
        if (busy == busy_) {
            return;
        }
        busy_ = busy;
        if (busy) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QApplication::restoreOverrideCursor();
        }
    }

private:
    bool busy_ = false;
};

// Kept apart from the busy window's cursor: when both are set, the hourglass stays until both have
// been released.
BusyCursors& ReadyCursor()
{
    static BusyCursors cursor;
    return cursor;
}

BusyCursors& BusyWindowCursor()
{
    static BusyCursors cursor;
    return cursor;
}

struct BusyWindow {
    std::unique_ptr<frmLoadmsg> Window;
    QLabel* Message = nullptr;
};

BusyWindow& Busy()
{
    static BusyWindow busy;
    return busy;
}

}  // namespace

void SetUiReady(int ready)
{
    Shell().UiReady = ready != 0 ? -1 : 0;
    ReadyCursor().Set(ready == 0);
    if (ready != 0) {
        // Ready again: the main window takes input, whatever had disabled it.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("frmMainFlame")) {
                window->setEnabled(true);
            }
        }
    }
}

void ShowBusyWindow(int show, const QString& caption, const QString& message)
{
    BusyWindow& busy = Busy();
    if (show != -1) {
        BusyWindowCursor().Set(false);
        busy.Window.reset();
        // The label belongs to the window just destroyed, so its pointer must go too;
        // BusyWindowMessage tests it.
        busy.Message = nullptr;
        return;
    }
    BusyWindowCursor().Set(true);
    if (!busy.Window) {
        // It tells, and takes neither the activation nor the focus from the window that loads.
        busy.Window = std::make_unique<frmLoadmsg>();
        busy.Window->setWindowFlags(busy.Window->windowFlags() | Qt::WindowDoesNotAcceptFocus);
        busy.Window->setAttribute(Qt::WA_ShowWithoutActivating);
        busy.Message = &busy.Window->Message();
    }
    // A null string, the default, keeps the present caption, while an empty but non-null one
    // replaces it. The message follows the same rule.
    if (!caption.isNull()) {
        busy.Window->setWindowTitle(caption);
    }
    if (!message.isNull()) {
        busy.Message->setText(message);
    }
    busy.Window->show();
    // Paints at once, since the loading that follows may keep the event loop from doing it.
    busy.Window->repaint();
}

namespace {

constexpr int kLoadingText = 68;

}  // namespace

void SetOpeningBusy(bool busy, const QString& title)
{
    int& count = Shell().OpeningsBusy;
    if (busy) {
        ++count;
        SetUiReady(0);
        ShowBusyWindow(-1, LoadText(kLoadingText), title);
        return;
    }
    // An end without a matching start is ignored, which keeps the count from going negative. With
    // two openings running, the first end leaves 1 and changes nothing; the second reaches 0 and
    // ends the busy state.
    if (count == 0) {
        return;
    }
    if (--count == 0) {
        ShowBusyWindow(0);
        SetUiReady(-1);
    }
}

int OpeningsBusy()
{
    return Shell().OpeningsBusy;
}

bool BusyWindowShown()
{
    return Busy().Window && Busy().Window->isVisible();
}

QString BusyWindowMessage()
{
    return Busy().Message ? Busy().Message->text() : QString();
}
