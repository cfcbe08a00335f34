#include "app/core/MessageBox.h"

int blnMsgBox = 0;

namespace {

MessageBoxPresenter presenter;
std::function<QString()> activeCaption;
std::function<void()> eventPump;
std::function<bool()> traceReading;

}  // namespace

void SetMessageBoxPresenter(MessageBoxPresenter p)
{
    presenter = std::move(p);
}

void SetActiveCaptionSource(std::function<QString()> source)
{
    activeCaption = std::move(source);
}

void SetEventPump(std::function<void()> pump)
{
    eventPump = std::move(pump);
}

void SetTraceReadingQuery(std::function<bool()> query)
{
    traceReading = std::move(query);
}

int DisplayMsgbox(const QString& strErrMsg, std::optional<int> varButton, std::optional<QString> varButtonStr,
                  std::optional<QString> varTitle, std::optional<long> varHelpID, std::optional<int>)
{
    if (blnMsgBox == -1) {
        return -1;
    }
    blnMsgBox = -1;
    MessageBoxRequest request;
    request.message = strErrMsg;
    if (varButtonStr) {
        request.customCaption = *varButtonStr;
    }
    if (varButton) {
        request.style = *varButton;
    } else if (varButtonStr) {
        request.style = 6;
    }
    request.title = varTitle ? *varTitle : (activeCaption ? activeCaption() : QString());
    request.helpContext = varHelpID ? *varHelpID : 1;

    int answer = -1;
    struct Release {
        ~Release() { blnMsgBox = 0; }
    } release;
    if (presenter) {
        answer = presenter(request);
    }
    if (eventPump && !(traceReading && traceReading())) {
        eventPump();
    }
    return answer;
}

namespace {
MessageBoxPresenter standardPresenter;
}

void SetStandardBoxPresenter(MessageBoxPresenter p)
{
    standardPresenter = std::move(p);
}

int StandardMessageBox(const QString& text, const QString& title, int style)
{
    MessageBoxRequest request;
    request.message = text;
    request.title = title;
    request.style = style;
    return standardPresenter ? standardPresenter(request) : 1;
}
