/*
 * Offers the interfaces of the TalInvCommunication object to automation clients through one
 * IDispatch object. FinalConstruct creates that object and collects its further interfaces, which
 * the methods use and the destructor releases. Calls by number go through Invoke and the type
 * description to these methods, which convert BSTRs to task-allocated wide strings, pass the call
 * on and convert the received texts back. Results travel on two ways, the HRESULT and the code in
 * *plRet.
 */
#include "server/automation/DispTalInvCommunication.h"

#include "platform/com/Activation.h"
#include "platform/com/Bstr.h"
#include "platform/com/DispatchSupport.h"
#include "server/automation/AutomationModule.h"
#include "server/automation/OutputArguments.h"
#include "server/automation/TalInvAutTypeLib.h"
#include "server/interfaces/ServerIdentifiers.h"

#include <string_view>
#include <utility>

namespace {

// A task-allocated copy of a COM string, for passing on as a wide string.
LPWSTR WideCopy(BSTR text)
{
    // The view ends at the first null character, so text after an embedded one is not passed on.
    // The callers rule out a null BSTR beforehand.
    return comrt::TaskStringCopy(std::u16string_view(text));
}

// Turns a received task-allocated text into a COM string for the caller and frees it.
HRESULT TakeText(LPWSTR received, BSTR* out, LONG* plRet)
{
    *out = SysAllocString(received);
    // The received text is freed whether or not the copy succeeded, so callers must not touch it
    // again.
    CoTaskMemFree(received);
    if (*out)
        return S_OK;
    *plRet = kNoMemoryForText;
    // S_FALSE counts as success for SUCCEEDED, so callers here compare with S_OK.
    return S_FALSE;
}

}  // namespace

void* DispTalInvCommunication::InterfaceFor(REFIID riid)
{
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IDispTalInvCommunication) {
        // All three ids give the same pointer. No reference is added here.
        return static_cast<IDispTalInvCommunication*>(this);
    }
    return nullptr;
}

HRESULT DispTalInvCommunication::FinalConstruct()
{
    HRESULT hr = CoCreateInstance(CLSID_TalInvCommunication, nullptr, CLSCTX_INPROC_SERVER, IID_ITalInvCommunication,
                                  reinterpret_cast<void**>(&communication_));
    const std::pair<const IID*, void**> wanted[] = {
        {&IID_ITalInvParameter2, reinterpret_cast<void**>(&parameter_)},
        {&IID_ITalInvOperation2, reinterpret_cast<void**>(&operation_)},
        {&IID_ITalInvDiagnosis, reinterpret_cast<void**>(&diagnosis_)},
        {&IID_ITalInvMonitor3, reinterpret_cast<void**>(&monitor_)},
        {&IID_ITalInvConfiguration2, reinterpret_cast<void**>(&configuration_)},
        {&IID_ITalInvMachineAnalyzer, reinterpret_cast<void**>(&analyzer_)},
        {&IID_ITalInvGeneric, reinterpret_cast<void**>(&generic_)},
    };
    for (const auto& [iid, slot] : wanted) {
        // The first round tests the result of CoCreateInstance, so communication_ is not used if
        // creation failed.
        if (hr != S_OK)
            break;
        hr = communication_->QueryInterface(*iid, slot);
    }
    // A success code other than S_OK also stops the loop; it is turned into a failure so that a
    // partly connected object is not taken for a finished one.
    return hr == S_OK || FAILED(hr) ? hr : E_UNEXPECTED;
}

DispTalInvCommunication::~DispTalInvCommunication()
{
    // The reverse of the order in which they were obtained, with the object that supplied the
    // others last. Null entries are skipped, as construction may have stopped halfway.
    IUnknown* held[] = {generic_,   analyzer_,  configuration_, monitor_,
                        diagnosis_, operation_, parameter_,     communication_};
    for (IUnknown* p : held) {
        if (p)
            p->Release();
    }
}

HRESULT DispTalInvCommunication::GetTypeInfoCount(UINT* pctinfo)
{
    if (!pctinfo)
        return E_INVALIDARG;
    *pctinfo = 1;
    return S_OK;
}

HRESULT DispTalInvCommunication::GetTypeInfo(UINT iTInfo, LCID, ITypeInfo** ppTInfo)
{
    if (!ppTInfo)
        return E_POINTER;
    *ppTInfo = nullptr;
    // Matches the count of 1 that GetTypeInfoCount reports: index 0 is the only one.
    if (iTInfo != 0)
        return DISP_E_BADINDEX;
    return comrt::CreateTypeInfo(DispTalInvCommunicationDesc(), AutomationModule(), ppTInfo);
}

HRESULT DispTalInvCommunication::GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID, DISPID* rgDispId)
{
    // IDispatch reserves this argument, which has to be the null id.
    if (riid != GUID_NULL)
        return DISP_E_UNKNOWNINTERFACE;
    return comrt::DispGetIDsOfNames(DispTalInvCommunicationDesc(), rgszNames, cNames, rgDispId);
}

HRESULT DispTalInvCommunication::Invoke(DISPID dispIdMember, REFIID riid, LCID, WORD wFlags, DISPPARAMS* pDispParams,
                                        VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr)
{
    if (riid != GUID_NULL)
        return DISP_E_UNKNOWNINTERFACE;
    return comrt::DispInvoke(DispTalInvCommunicationDesc(), static_cast<IDispTalInvCommunication*>(this), dispIdMember,
                             wFlags, pDispParams, pVarResult, pExcepInfo, puArgErr);
}

HRESULT DispTalInvCommunication::Configuration_GetOption(SHORT sIndex, BSTR* pbstrOption, LONG* plRet)
{
    if (!ClearOutputs(plRet, pbstrOption))
        return E_POINTER;
    LPWSTR option = nullptr;
    const HRESULT hr = configuration_->GetOption(sIndex, &option, plRet);
    // Only S_OK is taken to mean that a text was received; any other result goes back unchanged.
    return hr == S_OK ? TakeText(option, pbstrOption, plRet) : hr;
}

HRESULT DispTalInvCommunication::Configuration_SetPuCode(SHORT sCode, BSTR bstrVersion, BSTR bstrSubNum, LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    if (!bstrVersion || !bstrSubNum) {
        *plRet = kMissingArgument;
        return E_POINTER;
    }
    LPWSTR version = WideCopy(bstrVersion);
    LPWSTR subNum = WideCopy(bstrSubNum);
    HRESULT hr = E_OUTOFMEMORY;
    if (version && subNum)
        hr = configuration_->SetPuCode(sCode, version, subNum, plRet);
    else
        *plRet = kNoMemoryForText;
    // Reached on success and failure alike. CoTaskMemFree ignores null, so a copy that could not
    // be made needs no branch of its own.
    CoTaskMemFree(version);
    CoTaskMemFree(subNum);
    return hr;
}

HRESULT DispTalInvCommunication::Configuration_GetVersion(SHORT sType, BSTR* pbstrVersion, BSTR* pbstrSubNum,
                                                          LONG* plRet)
{
    if (!ClearOutputs(plRet, pbstrVersion, pbstrSubNum))
        return E_POINTER;
    LPWSTR version = nullptr;
    LPWSTR subNum = nullptr;
    const HRESULT hr = configuration_->GetVersion(sType, &version, &subNum, plRet);
    if (hr != S_OK)
        return hr;
    // Both texts are taken before either result is tested, because TakeText also frees them;
    // returning after a failed first one would leak the second.
    const HRESULT versionCopied = TakeText(version, pbstrVersion, plRet);
    const HRESULT subNumCopied = TakeText(subNum, pbstrSubNum, plRet);
    if (versionCopied == S_OK && subNumCopied == S_OK)
        return S_OK;
    // The caller gets both texts or neither: if only one copy succeeded, it is freed here and both
    // outputs end up null. TakeText has already put kNoMemoryForText in *plRet.
    SysFreeString(*pbstrVersion);
    SysFreeString(*pbstrSubNum);
    *pbstrVersion = nullptr;
    *pbstrSubNum = nullptr;
    return S_FALSE;
}

HRESULT DispTalInvCommunication::Generic_CommandData(BSTR bstrSendData, SHORT sControlCode, SHORT sSumCode,
                                                     BSTR* pbstrReceiveData, LONG* plRet)
{
    if (!ClearOutputs(plRet, pbstrReceiveData))
        return E_POINTER;
    if (!bstrSendData) {
        *plRet = kMissingArgument;
        return E_POINTER;
    }
    LPWSTR send = WideCopy(bstrSendData);
    if (!send) {
        *plRet = kNoMemoryForText;
        return E_OUTOFMEMORY;
    }
    LPWSTR reply = nullptr;
    const HRESULT hr = generic_->CommandData(send, sControlCode, sSumCode, &reply, plRet);
    // The copy belongs to this method whatever CommandData returned, so it is freed before the
    // result is looked at.
    CoTaskMemFree(send);
    return hr == S_OK ? TakeText(reply, pbstrReceiveData, plRet) : hr;
}
