/*
 * Passes a ready-made request text to the COM server inside Attempt and hands the outcome back
 * through LastResult and, on success, the reply.
 */
#include "app/link/RawCommand.h"

#include "app/link/ComText.h"
#include "app/link/DriveCall.h"
#include "app/link/LinkSession.h"

std::uint32_t SendRawCommand(const QString& requestText, int controlCode, int sumCode, QString& reply)
{
    if (Automation() == nullptr) {
        return kResultNotOpen;
    }
    // Collected apart from the caller's string, so a failed request leaves `reply` as it was.
    QString received;
    (void)Attempt([&](IDispTalInvCommunication& a, LONG& ret) {
        BSTR send = ToBstr(requestText);
        BSTR answer = nullptr;
        const HRESULT hr =
            a.Generic_CommandData(send, static_cast<SHORT>(controlCode), static_cast<SHORT>(sumCode), &answer, &ret);
        SysFreeString(send);
        received = TakeBstr(answer);
        return hr;
    });
    if (LinkSession().LastResult == kResultOk) {
        reply = received;
    }
    return LinkSession().LastResult;
}
