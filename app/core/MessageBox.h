// The program's own modal message box: one at a time, laid out around its text.
// The window that shows it is installed at start-up; tests install a presenter
// that answers at once.
#pragma once

#include <QString>

#include <functional>
#include <optional>

// What a box shows. `style`'s low four bits choose the buttons, mask 0x70 the icon;
// 256 makes the second button (No) the default.
struct MessageBoxRequest {
    QString message;
    int style = 0;
    QString customCaption;
    QString title;
    long helpContext = 1;
    // A report whose subject can change while the box is up (a stop taken after all):
    // the box shows what this returns as its message from then on. Empty: it stays.
    std::function<QString()> Follow{};
};

// Answers: 1 OK (or the custom button), 2 Cancel, 6 Yes, 7 No.
using MessageBoxPresenter = std::function<int(const MessageBoxRequest&)>;

// The state of the program's boxes and the seams the windows above install: one
// record, reached through MessageBoxes(); tests start from ResetMessageBoxes().
struct MessageBoxRecord {
    // -1 while a box is open, else 0.
    int blnMsgBox = 0;
    // The window (or a test's stand-in) that shows the program's box.
    MessageBoxPresenter Presenter;
    // The window that shows the platform's standard boxes.
    MessageBoxPresenter StandardPresenter;
    // The caption of the window active at this moment.
    std::function<QString()> ActiveCaption;
    // Lets pending window events run once after a box closed.
    std::function<void()> EventPump;
    // True while the trace-memory read window reads trace data.
    std::function<bool()> TraceReading;
};

[[nodiscard]] MessageBoxRecord& MessageBoxes();

// No box open, nothing installed.
void ResetMessageBoxes();

// The message box form's entry: shows the box modally and returns the answer, or -1
// at once when a box is open.
int DisplayMsgbox(const QString& strErrMsg, std::optional<int> varButton = std::nullopt,
                  std::optional<QString> varButtonStr = std::nullopt, std::optional<QString> varTitle = std::nullopt,
                  std::optional<long> varHelpID = std::nullopt, std::optional<int> varTimerFlag = std::nullopt);

// The same for a box whose message follows `follow` while it is up (see Follow).
int DisplayFollowedMsgbox(const QString& message, int style, const QString& title, long helpContext,
                          std::function<QString()> follow);

// Installs the window (or a test's stand-in) that shows a box and returns the answer.
void SetMessageBoxPresenter(MessageBoxPresenter presenter);

// The caption of the window active at this moment, used when a box has no title.
void SetActiveCaptionSource(std::function<QString()> source);

// Lets pending window events run once after a box closed (installed by the shell).
void SetEventPump(std::function<void()> pump);

// True while the trace-memory read window reads trace data: no event pump then.
void SetTraceReadingQuery(std::function<bool()> query);

// The platform's standard message box, used where the program does not use its own:
// the second-instance refusal, the table-read failure and an unexpected error at start.
// `style` as for the program's box. Returns the answer (1 when no presenter is installed),
// or -1 at once while one of the program's boxes is open. Like them it is one at a time:
// while it is open the program's boxes are refused.
int StandardMessageBox(const QString& text, const QString& title, int style);

// Installs the window that shows standard boxes (or a test's stand-in).
void SetStandardBoxPresenter(MessageBoxPresenter presenter);
