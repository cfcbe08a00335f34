// Reference counting, identity and aggregation for a class T that implements one
// or more interfaces. T provides `void* InterfaceFor(REFIID)` (the pointer for an
// interface it answers, IUnknown giving its identity, else nullptr) and
// `HRESULT FinalConstruct()`. Standing alone the object answers QueryInterface
// itself; inside an outer object every IUnknown call of its interfaces goes to
// the outer one, and the outer one holds the object through its inner IUnknown.
#pragma once

#include "platform/com/ModuleState.h"
#include "platform/com/Unknown.h"

#include <new>
#include <utility>

namespace comrt {

template <class T>
class ComObject final : public T {
public:
    // Creates the object and answers `riid` (IUnknown only, giving the inner
    // IUnknown, when aggregated); no object survives a failure.
    template <class... A>
    static HRESULT Create(ModuleState& module, IUnknown* outer, REFIID riid, void** ppv, A&&... args)
    {
        if (!ppv)
            return E_POINTER;
        *ppv = nullptr;
        if (outer && riid != IID_IUnknown)
            return CLASS_E_NOAGGREGATION;
        auto* object = new (std::nothrow) ComObject(module, outer, std::forward<A>(args)...);
        if (!object)
            return E_OUTOFMEMORY;
        object->inner_.AddRef();
        HRESULT hr = object->FinalConstruct();
        if (SUCCEEDED(hr))
            hr = object->inner_.QueryInterface(riid, ppv);
        object->inner_.Release();
        return hr;
    }

    HRESULT QueryInterface(REFIID riid, void** ppv) override { return outer_->QueryInterface(riid, ppv); }
    ULONG AddRef() override { return outer_->AddRef(); }
    ULONG Release() override { return outer_->Release(); }

private:
    // The object's own IUnknown, which owns the reference count.
    class Inner final : public IUnknown {
    public:
        explicit Inner(ComObject& owner) : owner_(owner) {}

        HRESULT QueryInterface(REFIID riid, void** ppv) override
        {
            if (!ppv)
                return E_POINTER;
            *ppv = nullptr;
            if (riid == IID_IUnknown && owner_.outer_ != this) {
                *ppv = this;
                AddRef();
                return S_OK;
            }
            void* found = owner_.InterfaceFor(riid);
            if (!found)
                return E_NOINTERFACE;
            *ppv = found;
            owner_.AddRef();
            return S_OK;
        }
        ULONG AddRef() override { return ++refs_; }
        ULONG Release() override
        {
            const ULONG left = --refs_;
            if (left == 0)
                delete &owner_;
            return left;
        }

    private:
        ComObject& owner_;
        ULONG refs_ = 0;
    };

    template <class... A>
    ComObject(ModuleState& module, IUnknown* outer, A&&... args)
        : T(std::forward<A>(args)...), module_(module), inner_(*this), outer_(outer ? outer : &inner_)
    {
        module_.ObjectCreated();
    }
    ~ComObject() { module_.ObjectDestroyed(); }

    ModuleState& module_;
    Inner inner_;
    IUnknown* outer_;
};

}  // namespace comrt
