#include "app/link/CommLine.h"

#include "app/link/CommSettings.h"
#include "app/link/DriveCall.h"
#include "app/link/ResultCodes.h"
#include "app/link/ResultTexts.h"
#include "app/link/RetryWhileTimeout.h"
#include "platform/com/Activation.h"
#include "server/interfaces/IDispTalInvCommunication.h"
#include "server/interfaces/ServerIdentifiers.h"

namespace {

IDispTalInvCommunication* object = nullptr;

std::uint32_t ApplyCommSettings()
{
    const CommSettings& s = GetCommSettings();
    const LONG wait = s.WaitTimeFlag == -1 ? -1 : 0;
    return RetryWhileTimeout(RetryAttempts(), [&] {
        return OperationResult([&](LONG& ret) {
            return object->SetComProtocol(s.Port, s.BaudRate, s.DataLength, s.Parity, s.StopBit, wait, s.Terminater,
                                          s.TimeOut, &ret);
        });
    });
}

}  // namespace

int RetryAttempts()
{
    const int retry = GetCommSettings().RetryCount;
    return retry < 1 ? 1 : retry;
}

IDispTalInvCommunication* Automation()
{
    return object;
}

std::uint32_t CommOpen(QString& errorText)
{
    CommClose();
    void* created = nullptr;
    const HRESULT hr = CoCreateInstance(CLSID_DispTalInvCommunication, nullptr, CLSCTX_INPROC_SERVER,
                                        IID_IDispTalInvCommunication, &created);
    if (FAILED(hr) || created == nullptr) {
        LastResult = FAILED(hr) ? static_cast<std::uint32_t>(hr) : kResultNotOpen;
    } else {
        object = static_cast<IDispTalInvCommunication*>(created);
        LastResult = ApplyCommSettings();
        if (LastResult == kResultOk) {
            LastResult = RetryWhileTimeout(
                RetryAttempts(), [] { return OperationResult([](LONG& ret) { return object->Open(0, &ret); }); });
        }
    }
    if (LastResult == kResultOk) {
        errorText.clear();
        return LastResult;
    }
    CommClose();
    errorText = CommOpenErrMsg(LastResult);
    return LastResult;
}

void CommClose()
{
    if (object == nullptr) {
        return;
    }
    LONG ret = 0;
    (void)object->Close(&ret);
    object->Release();
    object = nullptr;
}
