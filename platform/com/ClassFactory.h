// The class object of a class T served through ComObject<T>: creates objects,
// with or without an outer object, and locks the server in memory on request.
#pragma once

#include "platform/com/ComObject.h"

namespace comrt {

template <class T>
class ClassFactory final : public IClassFactory {
public:
    // Answers `riid` with a new class object; E_OUTOFMEMORY when none can be made.
    static HRESULT Create(ModuleState& module, REFIID riid, void** ppv)
    {
        if (!ppv)
            return E_POINTER;
        *ppv = nullptr;
        auto* factory = new (std::nothrow) ClassFactory(module);
        if (!factory)
            return E_OUTOFMEMORY;
        const HRESULT hr = factory->QueryInterface(riid, ppv);
        factory->Release();
        return hr;
    }

    HRESULT QueryInterface(REFIID riid, void** ppv) override
    {
        if (!ppv)
            return E_POINTER;
        *ppv = nullptr;
        if (riid != IID_IUnknown && riid != IID_IClassFactory)
            return E_NOINTERFACE;
        *ppv = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++refs_; }
    ULONG Release() override
    {
        const ULONG left = --refs_;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override
    {
        return ComObject<T>::Create(module_, outer, riid, ppv);
    }
    HRESULT LockServer(BOOL lock) override
    {
        if (lock)
            module_.Lock();
        else
            module_.Unlock();
        return S_OK;
    }

private:
    explicit ClassFactory(ModuleState& module) : module_(module) { module_.ObjectCreated(); }
    ~ClassFactory() { module_.ObjectDestroyed(); }

    ModuleState& module_;
    ULONG refs_ = 1;
};

}  // namespace comrt
