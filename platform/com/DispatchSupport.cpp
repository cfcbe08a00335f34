/*
 * Serves name lookup and invocation from an InterfaceDesc. DispGetIDsOfNames turns an operation's
 * name into its memid, and DispInvoke finds the operation again by that memid and runs the invoker
 * stored in its FuncDesc. TypeInfo puts the same description behind ITypeInfo and forwards its
 * lookups and calls to these two functions, so both routes give the same answers. The description
 * is held by reference throughout and must outlive the type information objects made from it.
 */
#include "platform/com/DispatchSupport.h"

#include "platform/com/Bstr.h"
#include "platform/com/ComObject.h"

#include <string>
#include <vector>

namespace comrt {
namespace {

// Compares unit by unit up to the terminator of `wide`, folding only A to Z, so "ADD" equals
// "add".
bool SameName(const OLECHAR* wide, const std::string& name)
{
    std::size_t i = 0;
    for (; wide[i] != 0; ++i) {
        if (i == name.size())
            return false;
        auto lower = [](char32_t c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
        // Without the cast, a char above 0x7F could be negative and turn into a huge char32_t.
        if (lower(wide[i]) != lower(static_cast<unsigned char>(name[i])))
            return false;
    }
    // Rejects a `wide` that is only a prefix: "Ad" against "Add" stops at i = 2 while the size is
    // 3.
    return i == name.size();
}

class TypeInfo : public ITypeInfo {
public:
    explicit TypeInfo(const InterfaceDesc& desc) : desc_(desc) {}

    void* InterfaceFor(REFIID riid)
    {
        return riid == IID_IUnknown || riid == IID_ITypeInfo ? static_cast<ITypeInfo*>(this) : nullptr;
    }
    HRESULT FinalConstruct() { return S_OK; }

    HRESULT GetDocumentation(MEMBERID memid, BSTR* pBstrName, BSTR* pBstrDocString) override
    {
        // Both outputs are null before anything can fail, so an error never leaves a caller
        // holding an indeterminate pointer.
        if (pBstrName)
            *pBstrName = nullptr;
        if (pBstrDocString)
            *pBstrDocString = nullptr;
        std::string name = desc_.name;
        std::string doc = desc_.HelpString();
        // MEMBERID_NIL asks about the interface itself; other values must be the memid of an
        // operation.
        if (memid != MEMBERID_NIL) {
            const FuncDesc* f = desc_.FindFunc(memid);
            if (!f)
                return TYPE_E_ELEMENTNOTFOUND;
            name = f->name;
            doc = MethodHelpString(f->name);
        }
        if (pBstrName && !(*pBstrName = BstrFromUtf8(name)))
            return E_OUTOFMEMORY;
        if (pBstrDocString && !(*pBstrDocString = BstrFromUtf8(doc))) {
            // The call gives both texts or neither, so a name already allocated is taken back.
            if (pBstrName) {
                SysFreeString(*pBstrName);
                *pBstrName = nullptr;
            }
            return E_OUTOFMEMORY;
        }
        return S_OK;
    }

    HRESULT GetNames(MEMBERID memid, BSTR* rgBstrNames, UINT cMaxNames, UINT* pcNames) override
    {
        if (!rgBstrNames || !pcNames)
            return E_INVALIDARG;
        *pcNames = 0;
        const FuncDesc* f = desc_.FindFunc(memid);
        if (!f)
            return TYPE_E_ELEMENTNOTFOUND;
        // The operation's name comes first, then its parameters in order, the return value
        // included. With parameters a, b and plRet and cMaxNames = 2, the caller gets the
        // operation's name and a, and *pcNames is 2.
        std::vector<std::string> names{f->name};
        for (const auto& p : f->params)
            names.push_back(p.name);
        for (UINT i = 0; i < cMaxNames && i < names.size(); ++i) {
            rgBstrNames[i] = BstrFromUtf8(names[i]);
            if (!rgBstrNames[i]) {
                for (UINT k = 0; k < i; ++k)
                    SysFreeString(rgBstrNames[k]);
                return E_OUTOFMEMORY;
            }
            *pcNames = i + 1;
        }
        return S_OK;
    }

    HRESULT GetIDsOfNames(LPOLESTR* rgszNames, UINT cNames, MEMBERID* pMemId) override
    {
        return DispGetIDsOfNames(desc_, rgszNames, cNames, pMemId);
    }

    HRESULT Invoke(void* pvInstance, MEMBERID memid, WORD wFlags, DISPPARAMS* pDispParams, VARIANT* pVarResult,
                   EXCEPINFO* pExcepInfo, UINT* puArgErr) override
    {
        return DispInvoke(desc_, pvInstance, memid, wFlags, pDispParams, pVarResult, pExcepInfo, puArgErr);
    }

protected:
    ~TypeInfo() = default;

private:
    const InterfaceDesc& desc_;
};

}  // namespace

HRESULT DispGetIDsOfNames(const InterfaceDesc& desc, LPOLESTR* rgszNames, UINT cNames, DISPID* rgDispId)
{
    if (!rgszNames || !rgDispId || cNames == 0)
        return E_INVALIDARG;
    HRESULT hr = S_OK;
    const FuncDesc* found = nullptr;
    // The loop runs to the end, so the last of several equal names wins.
    for (const auto& f : desc.funcs) {
        if (rgszNames[0] && SameName(rgszNames[0], f.name))
            found = &f;
    }
    rgDispId[0] = found ? found->memid : DISPID_UNKNOWN;
    if (!found)
        hr = DISP_E_UNKNOWNNAME;
    // The loop goes on after a failure so that each slot of rgDispId is written. A parameter's
    // identifier is its index in `params`: the second one gets 1.
    for (UINT i = 1; i < cNames; ++i) {
        rgDispId[i] = DISPID_UNKNOWN;
        if (found && rgszNames[i]) {
            for (std::size_t p = 0; p < found->params.size(); ++p) {
                if (SameName(rgszNames[i], found->params[p].name))
                    rgDispId[i] = static_cast<DISPID>(p);
            }
        }
        if (rgDispId[i] == DISPID_UNKNOWN)
            hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
}

HRESULT DispInvoke(const InterfaceDesc& desc, void* instance, DISPID dispIdMember, WORD wFlags, DISPPARAMS* pDispParams,
                   VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr)
{
    const FuncDesc* f = desc.FindFunc(dispIdMember);
    // Operations described without an invoker count as not found, as do calls that ask for neither
    // a method nor a property get.
    if (!f || !f->invoke || !(wFlags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)))
        return DISP_E_MEMBERNOTFOUND;
    if (!pDispParams)
        return E_INVALIDARG;
    if (pDispParams->cNamedArgs != 0)
        return DISP_E_NONAMEDARGS;
    const UINT count = pDispParams->cArgs;
    // The last parameter is the return value, which the caller doesn't pass: three described
    // parameters need cArgs = 2.
    if (count != f->params.size() - 1)
        return DISP_E_BADPARAMCOUNT;
    if (count > 0 && !pDispParams->rgvarg)
        return E_INVALIDARG;
    std::vector<VARIANT*> args(count);
    // Puts the arguments into signature order: with three of them, args[0] is rgvarg[2] and
    // args[2] is rgvarg[0].
    for (UINT i = 0; i < count; ++i)
        args[i] = &pDispParams->rgvarg[count - 1 - i];
    LONG retval = 0;
    HRESULT callResult = S_OK;
    UINT badArg = 0;
    // A failure here means that an argument could not be converted and the operation did not run;
    // the operation's own result arrives in callResult.
    if (const HRESULT hr = f->invoke(instance, args.data(), &retval, &callResult, &badArg); FAILED(hr)) {
        if (puArgErr)
            *puArgErr = count - 1 - badArg;
        return hr;
    }
    if (pVarResult) {
        // Releases what the variant held before it is overwritten, so the caller must pass an
        // initialised one.
        VariantClear(pVarResult);
        pVarResult->vt = VT_I4;
        pVarResult->lVal = retval;
    }
    if (FAILED(callResult)) {
        if (pExcepInfo) {
            *pExcepInfo = EXCEPINFO{};
            pExcepInfo->scode = callResult;
        }
        return DISP_E_EXCEPTION;
    }
    // Success codes other than S_OK, such as S_FALSE, reach the caller unchanged.
    return callResult;
}

HRESULT CreateTypeInfo(const InterfaceDesc& desc, ModuleState& module, ITypeInfo** ppTInfo)
{
    return ComObject<TypeInfo>::Create(module, nullptr, IID_ITypeInfo, reinterpret_cast<void**>(ppTInfo), desc);
}

}  // namespace comrt
