// A small in-process server for the runtime's tests.
#include "TestServerApi.h"

#include "platform/com/Activation.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/RegistryScript.h"
#include "platform/com/ServerEntryPoints.h"

namespace {

// Given to the class factory and asked again by DllCanUnloadNow, so both must use this same
// object.
comrt::ModuleState module;

class TestCounter : public ITestCounter2 {
public:
    void* InterfaceFor(REFIID riid)
    {
        if (riid == IID_IUnknown || riid == IID_ITestCounter || riid == IID_ITestCounter2) {
            // One interface derives from the other, so a single pointer serves all three
            // identifiers.
            return static_cast<ITestCounter2*>(this);
        }
        return nullptr;
    }
    HRESULT FinalConstruct() { return S_OK; }

    HRESULT Add(LONG amount, LONG* plRet) override
    {
        // Checked before the sum changes, so a refused call leaves the total as it was.
        if (!plRet)
            return E_POINTER;
        total_ += amount;
        *plRet = 0;
        return S_OK;
    }
    HRESULT Total(LONG* plRet) override
    {
        if (!plRet)
            return E_POINTER;
        *plRet = total_;
        return S_OK;
    }

protected:
    ~TestCounter() = default;

private:
    LONG total_ = 0;
};

// Registration and removal both use this list, so what one writes the other knows to remove. CLSID
// itself is marked NoRemove because other classes keep their keys under it.
std::vector<comrt::ScriptKey> Script()
{
    using comrt::ScriptRemoval;
    return {
        {kTestCounterProgId, ScriptRemoval::Remove, {{"", "Counter"}}},
        {std::string(kTestCounterProgId) + "\\CLSID", ScriptRemoval::Remove, {{"", "%CLSID%"}}},
        {"CLSID", ScriptRemoval::NoRemove, {}},
        {"CLSID\\%CLSID%", ScriptRemoval::ForceRemove, {{"", "Counter"}}},
        {"CLSID\\%CLSID%\\InprocServer32", ScriptRemoval::Remove, {{"", "%MODULE%"}, {"ThreadingModel", "Apartment"}}}};
}

comrt::ScriptReplacements Replacements()
{
    // Its address lies inside this library, which lets ModulePathOf name the library's file rather
    // than the program that loaded it.
    static const int anchor = 0;
    return {{"MODULE", comrt::ModulePathOf(&anchor)}, {"CLSID", comrt::GuidToString(CLSID_TestCounter)}};
}

}  // namespace

HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    // The output is already null here, so a caller asking for another class never sees a stale
    // pointer.
    if (rclsid != CLSID_TestCounter)
        return CLASS_E_CLASSNOTAVAILABLE;
    return comrt::ClassFactory<TestCounter>::Create(module, riid, ppv);
}

HRESULT DllCanUnloadNow()
{
    return module.CanUnload() ? S_OK : S_FALSE;
}

HRESULT DllRegisterServer()
{
    return comrt::RegisterScript(Script(), Replacements());
}

HRESULT DllUnregisterServer()
{
    return comrt::UnregisterScript(Script(), Replacements());
}
