/*
 * Turns clicks, keys and focus changes in the strips into calls on the actions object, the command
 * bar and the active list. The constructor connects the buttons, sets this object as event filter
 * on the controls that take keys and adds two window shortcuts. A key press then runs through
 * fixed stages in eventFilter: Enter in the station box, the jump to a parameter, the main
 * window's own keys, and last the check of the typed character. A stage that returns true keeps
 * the key from the control and from the stages after it.
 */
#include "app/shell/MainStripInput.h"

#include "app/core/IgnoringErrors.h"
#include "app/core/KeyCodes.h"
#include "app/core/widgets/WindowHelpersUi.h"
#include "app/params/KeyFilters.h"
#include "app/params/ListRows.h"
#include "app/params/ListWindow.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/CommandBarCommands.h"
#include "app/shell/MainKeys.h"
#include "app/shell/ShellState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

namespace {

// Compared with the key code of a press and also with the filtered character, as carriage return
// is 13 in both.
constexpr int kEnterKey = 13;

}  // namespace

MainStripInput::MainStripInput(QWidget& frame, MainStripActions& actions, const MainStrips& strips,
                               ChildWindowHost& host, CommandBarCommands& commandBar)
    : frame_(frame), actions_(actions), strips_(strips), host_(host), commandBar_(commandBar)
{
    // Line and mode clicks are dropped while UiReady is 0; the spin, command and Edit clicks below
    // are passed on unchecked.
    connect(strips_.LineButton, &QPushButton::clicked, this, [this] {
        if (Shell().UiReady != 0) {
            IgnoringErrors([this] { actions_.LineControl(); });
            actions_.FocusActiveChild();
        }
    });
    for (std::size_t i = 0; i < strips_.ModeButtons.size(); ++i) {
        // The button's index is the mode passed on, so the second button asks for mode 1.
        connect(strips_.ModeButtons[i], &QPushButton::clicked, this, [this, i] {
            if (Shell().UiReady != 0) {
                IgnoringErrors([this, i] { actions_.ChangeDrvMode(static_cast<int>(i)); });
                actions_.FocusActiveChild();
            }
        });
    }
    connect(strips_.SpinUp, &QToolButton::clicked, this, [this] { actions_.StepStation(true); });
    connect(strips_.SpinDown, &QToolButton::clicked, this, [this] { actions_.StepStation(false); });
    for (std::size_t i = 0; i < strips_.Buttons.size(); ++i) {
        // Buttons and CommandButton share one order, so the index is the command: index 3 runs
        // kCmdCopy.
        connect(strips_.Buttons[i], &QPushButton::clicked, this,
                [this, i] { actions_.RunCommand(static_cast<CommandButton>(i)); });
    }
    connect(strips_.Edit, &QPushButton::clicked, this, [this] { actions_.EditIndividualList(); });

    QList<QWidget*> keyed{strips_.StationBox, strips_.ParamNo, strips_.SetValue,
                          strips_.LineButton, strips_.Edit,    strips_.ModeLabel};
    for (QPushButton* button : strips_.ModeButtons) {
        keyed.append(button);
    }
    // The Help button leaves its keys alone.
    for (std::size_t i = kCmdChangeList; i < strips_.Buttons.size(); ++i) {
        keyed.append(strips_.Buttons[i]);
    }
    for (QWidget* control : keyed) {
        control->installEventFilter(this);
    }
    // The same keys from the child windows; the Help button keeps them to itself.
    const std::pair<QKeySequence, MainKeyAction> shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2), MainKeyAction::DebugWindow},
        {QKeySequence(Qt::CTRL | Qt::Key_N), MainKeyAction::FocusStationBox},
    };
    for (const auto& [keys, action] : shortcuts) {
        // Owned by the frame and left at Qt's default window context, so the keys work whichever
        // control of the window has the focus.
        auto* shortcut = new QShortcut(keys, &frame_);
        connect(shortcut, &QShortcut::activated, this, [this, action = action] {
            if (QApplication::focusWidget() == strips_.Buttons[kCmdHelp]) {
                return;
            }
            if (action == MainKeyAction::DebugWindow) {
                actions_.ShowDebugWindow();
            } else {
                actions_.FocusStationBox();
            }
        });
    }
    strips_.SettingPanel->installEventFilter(this);
}

bool MainStripInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == strips_.SettingPanel) {
        if (event->type() == QEvent::MouseButtonPress) {
            actions_.FocusActiveChild();
        }
        return false;
    }
    // The label's other events end here, so the key stages below never see it as the watched
    // control.
    if (watched == strips_.ModeLabel) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            actions_.ShowModeError();
            return true;
        }
        return false;
    }
    const bool stationBox = watched == strips_.StationBox;
    const bool paramNo = watched == strips_.ParamNo;
    const bool setValue = watched == strips_.SetValue;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            // The selection waits for the next turn of the event loop, since the mouse press that
            // gave the focus would otherwise set the cursor and clear it. With the box as context
            // object, the call is dropped if the box is destroyed first.
            QTimer::singleShot(0, box, [box] { SelectAllText(*box); });
        }
        return false;
    case QEvent::FocusOut:
        if (stationBox) {
            actions_.LeaveStationBox();
        } else if (paramNo) {
            commandBar_.ParamNoLeft();
        }
        return false;
    case QEvent::KeyRelease:
        if (setValue) {
            const auto* key = static_cast<QKeyEvent*>(event);
            commandBar_.SetValueKeyReleased(ClassicKeyCode(key->key(), key->modifiers()));
        }
        return false;
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = ClassicKeyCode(key->key(), key->modifiers());
    const int shift = ShiftState(key->modifiers());
    // Moving the focus is enough: the FocusOut that follows calls LeaveStationBox.
    if (stationBox && code == kEnterKey) {
        actions_.FocusActiveChild();
        return true;
    }
    ListWindow* list = host_.ActiveList();
    // The jump does not take the key, which still goes on to the main window's keys and the digit
    // filter.
    if (paramNo && list != nullptr) {
        IgnoringErrors([&] { JumpToParam(code, *list); });
    }
    if (actions_.MainFormKeyDown(code, shift)) {
        return true;
    }
    const QString text = key->text();
    if (text.isEmpty() || !(stationBox || paramNo || setValue)) {
        return false;
    }
    // The filters change c in place; 0 afterwards marks a refused character, which beeps and never
    // reaches the box.
    int c = text.front().unicode();
    if (setValue) {
        FilterNumericKeyAscii(c);
    } else {
        FilterDigitKeyAscii(c);
    }
    if (c == 0) {
        QApplication::beep();
        return true;
    }
    // The list gets the filtered character, and Enter is then swallowed; other accepted characters
    // go on into the box.
    if (setValue && list != nullptr) {
        NextRowOnEnter(c, *list);
        return c == kEnterKey;
    }
    return false;
}
