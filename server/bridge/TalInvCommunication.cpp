/*
 * Answers interface queries and carries the four operations that have text arguments; these need
 * more than plain forwarding because the session works on 8-bit strings. Each converts its input
 * texts, lets the session fill local strings, and copies them into task memory that the caller
 * must free. A session result other than S_OK is returned as it is, with the output texts left
 * null.
 */
#include "server/bridge/TalInvCommunication.h"

#include "platform/com/Bstr.h"
#include "server/bridge/SystemText.h"
#include "server/bridge/engine/CommResult.h"
#include "server/interfaces/ServerIdentifiers.h"

#include <new>
#include <utility>

namespace {

// Hands a received text out as a task-allocated wide string; a failed
// allocation turns success into the no-memory code.
HRESULT HandOut(const std::string& text, LPWSTR* out, LONG* plRet)
{
    *out = bridge::TaskStringFromSystemCodePage(text);
    // S_FALSE also passes SUCCEEDED, so a caller has to compare with S_OK or read *plRet to notice
    // the failed allocation.
    if (*out)
        return S_OK;
    *plRet = bridge::comm::kNoMemory;
    return S_FALSE;
}

}  // namespace

void* TalInvCommunication::InterfaceFor(REFIID riid)
{
    // In the order in which QueryInterface answers them.
    const std::pair<const IID*, void*> answers[] = {
        {&IID_ITalInvCommunication, static_cast<ITalInvCommunication*>(this)},
        {&IID_ITalInvParameter, static_cast<ITalInvParameter2*>(this)},
        {&IID_ITalInvOperation, static_cast<ITalInvOperation2*>(this)},
        {&IID_ITalInvDiagnosis, static_cast<ITalInvDiagnosis*>(this)},
        {&IID_ITalInvMonitor, static_cast<ITalInvMonitor3*>(this)},
        {&IID_ITalInvConfiguration, static_cast<ITalInvConfiguration2*>(this)},
        {&IID_ITalInvParameter2, static_cast<ITalInvParameter2*>(this)},
        {&IID_ITalInvOperation2, static_cast<ITalInvOperation2*>(this)},
        {&IID_ITalInvMonitor2, static_cast<ITalInvMonitor3*>(this)},
        {&IID_ITalInvMachineAnalyzer, static_cast<ITalInvMachineAnalyzer*>(this)},
        {&IID_ITalInvGeneric, static_cast<ITalInvGeneric*>(this)},
        {&IID_ITalInvConfiguration2, static_cast<ITalInvConfiguration2*>(this)},
        {&IID_ITalInvMonitor3, static_cast<ITalInvMonitor3*>(this)},
    };
    // COM identity needs the same IUnknown pointer on each query; with several bases there are
    // several candidates, so one is fixed here.
    if (riid == IID_IUnknown)
        return static_cast<ITalInvCommunication*>(this);
    for (const auto& [iid, pointer] : answers) {
        if (*iid == riid)
            return pointer;
    }
    return nullptr;
}

HRESULT TalInvCommunication::FinalConstruct()
{
    // The nothrow form gives a null pointer instead of an exception, which must not cross the COM
    // boundary.
    session_.reset(new (std::nothrow) bridge::InvSession());
    return session_ ? S_OK : E_OUTOFMEMORY;
}

HRESULT TalInvCommunication::GetOption(SHORT sIndex, LPWSTR* lppwszOption, LONG* plRet)
{
    // Cleared before anything can fail, so the caller never sees a stale pointer.
    if (lppwszOption)
        *lppwszOption = nullptr;
    std::string option;
    // A missing output is passed on as nullptr for the session to judge. HandOut writes through
    // the pointer, so the session must not answer S_OK for a missing one.
    const HRESULT hr = session_->GetOption(sIndex, lppwszOption ? &option : nullptr, plRet);
    return hr == S_OK ? HandOut(option, lppwszOption, plRet) : hr;
}

HRESULT TalInvCommunication::SetPuCode(SHORT sCode, LPWSTR lpcwszVersion, LPWSTR lpcwszSubNum, LONG* plRet)
{
    const std::string version = lpcwszVersion ? bridge::ToSystemCodePage(lpcwszVersion) : std::string();
    const std::string subNum = lpcwszSubNum ? bridge::ToSystemCodePage(lpcwszSubNum) : std::string();
    // A null text stays null instead of becoming an empty one, so the session can tell the two
    // apart.
    return session_->SetPuCode(sCode, lpcwszVersion ? &version : nullptr, lpcwszSubNum ? &subNum : nullptr, plRet);
}

HRESULT TalInvCommunication::GetVersion(SHORT sType, LPWSTR* lppwszVersion, LPWSTR* lppwszSubNum, LONG* plRet)
{
    if (lppwszVersion)
        *lppwszVersion = nullptr;
    if (lppwszSubNum)
        *lppwszSubNum = nullptr;
    std::string version;
    std::string subNum;
    const HRESULT hr =
        session_->GetVersion(sType, lppwszVersion ? &version : nullptr, lppwszSubNum ? &subNum : nullptr, plRet);
    if (hr != S_OK)
        return hr;
    if (HandOut(version, lppwszVersion, plRet) != S_OK)
        return S_FALSE;
    if (HandOut(subNum, lppwszSubNum, plRet) == S_OK)
        return S_OK;
    // The version was already handed out; it is freed and cleared so that the caller gets both
    // texts or neither.
    CoTaskMemFree(*lppwszVersion);
    *lppwszVersion = nullptr;
    return S_FALSE;
}

HRESULT TalInvCommunication::CommandData(LPWSTR lpcwszSendData, SHORT sControlCode, SHORT sSumCode,
                                         LPWSTR* lppwszReceiveData, LONG* plRet)
{
    if (lppwszReceiveData)
        *lppwszReceiveData = nullptr;
    const std::string send = lpcwszSendData ? bridge::ToSystemCodePage(lpcwszSendData) : std::string();
    std::string reply;
    // The session gets the converted copy of the command, and its reply goes back through HandOut
    // only on S_OK.
    const HRESULT hr = session_->CommandData(lpcwszSendData ? &send : nullptr, sControlCode, sSumCode,
                                             lppwszReceiveData ? &reply : nullptr, plRet);
    return hr == S_OK ? HandOut(reply, lppwszReceiveData, plRet) : hr;
}
