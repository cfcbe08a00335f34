/*
 * Opens the serial line by creating the automation object in this process, giving it the held
 * settings and calling its Open, the last two repeated while they time out. The link session owns
 * the object from the moment it exists, so CommClose can undo a failure at any later step. The
 * attempt counts for drive requests are worked out here too.
 */
#include "app/link/CommLine.h"

#include "app/link/LinkSession.h"
#include "app/link/OperationResult.h"
#include "app/link/ReadPass.h"
#include "app/link/ResultCodes.h"
#include "app/link/ResultTexts.h"
#include "app/link/RetryWhileTimeout.h"
#include "app/link/SingleAttempt.h"
#include "platform/com/Activation.h"
#include "server/interfaces/IDispTalInvCommunication.h"
#include "server/interfaces/ServerIdentifiers.h"

namespace {

std::uint32_t ApplyCommSettings(IDispTalInvCommunication& object)
{
    const CommSettings& s = GetCommSettings();
    // A flag other than -1 is sent as 0.
    const LONG wait = s.WaitTimeFlag == -1 ? -1 : 0;
    return RetryWhileTimeout(RetryAttempts(), [&] {
        return OperationResult([&](LONG& ret) {
            return object.SetComProtocol(s.Port, s.BaudRate, s.DataLength, s.Parity, s.StopBit, wait, s.Terminater,
                                         s.TimeOut, &ret);
        });
    });
}

}  // namespace

int ConfiguredAttempts()
{
    const int retry = GetCommSettings().RetryCount;
    // A RetryCount of 0 gives 1 attempt; 3 gives 3, or 1 while a SingleAttempt lives.
    return retry < 1 || SingleAttempt::Active() ? 1 : retry;
}

int RetryAttempts()
{
    return ReadPass::Current() != nullptr ? 1 : ConfiguredAttempts();
}

IDispTalInvCommunication* Automation()
{
    return LinkSession().AutomationObject.get();
}

std::uint32_t CommOpen(QString& errorText)
{
    CommClose();
    // Another drive may answer at the same station number once the line is open again, so the
    // voltage classes learned before are dropped.
    LinkSession().VoltageClass.fill(std::nullopt);
    std::uint32_t& result = LinkSession().LastResult;
    void* created = nullptr;
    // COM must already be initialised on the calling thread, or this fails.
    const HRESULT hr = CoCreateInstance(CLSID_DispTalInvCommunication, nullptr, CLSCTX_INPROC_SERVER,
                                        IID_IDispTalInvCommunication, &created);
    if (FAILED(hr) || created == nullptr) {
        // A success code with no object would read as a success, so kResultNotOpen stands in for
        // it.
        result = FAILED(hr) ? static_cast<std::uint32_t>(hr) : kResultNotOpen;
    } else {
        IDispTalInvCommunication& object = *static_cast<IDispTalInvCommunication*>(created);
        LinkSession().AutomationObject.reset(&object);
        result = ApplyCommSettings(object);
        if (result == kResultOk) {
            result = RetryWhileTimeout(
                RetryAttempts(), [&] { return OperationResult([&](LONG& ret) { return object.Open(0, &ret); }); });
        }
    }
    if (result == kResultOk) {
        errorText.clear();
        return result;
    }
    // Leaves LastResult alone, so `result`, a reference to it, still holds the failure for the
    // text below.
    CommClose();
    errorText = CommOpenErrMsg(result);
    return result;
}

void CommClose()
{
    LinkSession().AutomationObject.reset();
}
