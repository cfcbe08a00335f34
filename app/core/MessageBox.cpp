/*
 * Builds box requests and passes them to installed presenters, keeping one box open at a time
 * through a flag in a shared record. Both display functions end in Present, while
 * StandardMessageBox does its own check on the same flag, so either kind blocks the other. Without
 * a presenter nothing is shown and a fixed answer comes back: -1 from Present, 1 from
 * StandardMessageBox.
 */
#include "app/core/MessageBox.h"

namespace {

// One of the program's boxes is open while it lives.
class OpenBox {
public:
    // Tying the flag to a scope clears it on an exception from a presenter too; left set, it would
    // have later boxes refused.
    OpenBox() { MessageBoxes().blnMsgBox = -1; }
    ~OpenBox() { MessageBoxes().blnMsgBox = 0; }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;
};

}  // namespace

MessageBoxRecord& MessageBoxes()
{
    static MessageBoxRecord held;
    return held;
}

void ResetMessageBoxes()
{
    MessageBoxes() = MessageBoxRecord{};
}

void SetMessageBoxPresenter(MessageBoxPresenter p)
{
    MessageBoxes().Presenter = std::move(p);
}

void SetActiveCaptionSource(std::function<QString()> source)
{
    MessageBoxes().ActiveCaption = std::move(source);
}

void SetEventPump(std::function<void()> pump)
{
    MessageBoxes().EventPump = std::move(pump);
}

void SetTraceReadingQuery(std::function<bool()> query)
{
    MessageBoxes().TraceReading = std::move(query);
}

namespace {

// Shows `request` when no box is open; -1 otherwise.
int Present(const MessageBoxRequest& request)
{
    MessageBoxRecord& boxes = MessageBoxes();
    if (boxes.blnMsgBox == -1) {
        return -1;
    }
    int answer = -1;
    // Must come after the check above, and lasts until the pump has run, so a box requested by a
    // pumped event is refused with -1.
    const OpenBox open;
    if (boxes.Presenter) {
        answer = boxes.Presenter(request);
    }
    if (boxes.EventPump && !(boxes.TraceReading && boxes.TraceReading())) {
        boxes.EventPump();
    }
    return answer;
}

}  // namespace

int DisplayMsgbox(const QString& strErrMsg, std::optional<int> varButton, std::optional<QString> varButtonStr,
                  std::optional<QString> varTitle, std::optional<long> varHelpID, std::optional<int>)
{
    MessageBoxRequest request;
    request.message = strErrMsg;
    if (varButtonStr) {
        request.customCaption = *varButtonStr;
    }
    // An explicit style wins over the 6 that a custom caption alone brings; with neither, the
    // style stays 0.
    if (varButton) {
        request.style = *varButton;
    } else if (varButtonStr) {
        request.style = 6;
    }
    const MessageBoxRecord& boxes = MessageBoxes();
    // A title that is given but empty still counts, so the active window's caption is not asked
    // for.
    request.title = varTitle ? *varTitle : (boxes.ActiveCaption ? boxes.ActiveCaption() : QString());
    request.helpContext = varHelpID ? *varHelpID : 1;
    return Present(request);
}

int DisplayFollowedMsgbox(const QString& message, int style, const QString& title, long helpContext,
                          std::function<QString()> follow)
{
    MessageBoxRequest request;
    request.message = message;
    request.style = style;
    request.title = title;
    request.helpContext = helpContext;
    request.Follow = std::move(follow);
    return Present(request);
}

void SetStandardBoxPresenter(MessageBoxPresenter p)
{
    MessageBoxes().StandardPresenter = std::move(p);
}

int StandardMessageBox(const QString& text, const QString& title, int style)
{
    MessageBoxRecord& boxes = MessageBoxes();
    if (boxes.blnMsgBox == -1) {
        return -1;
    }
    const OpenBox open;
    MessageBoxRequest request;
    request.message = text;
    request.title = title;
    request.style = style;
    return boxes.StandardPresenter ? boxes.StandardPresenter(request) : 1;
}
