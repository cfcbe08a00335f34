// The module of TalInvAut: its state, its registration and its four exported
// entry points.
#include "platform/com/Activation.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/ProxyStub.h"
#include "platform/com/RegistryScript.h"
#include "platform/com/ServerEntryPoints.h"
#include "server/automation/AutomationModule.h"
#include "server/automation/DispTalInvCommunication.h"
#include "server/automation/TalInvAutTypeLib.h"
#include "server/interfaces/ServerIdentifiers.h"

namespace {

// The registry script of the class.
const std::vector<comrt::ScriptKey>& Script()
{
    using comrt::ScriptRemoval;
    // Built once, on the first call, and shared by registering and unregistering, so both work
    // from the same keys. Names between percent signs are filled in from Replacements.
    // ThreadingModel Apartment has COM run an object's calls on the thread of its apartment, which
    // matters because the operations take no lock.
    static const std::vector<comrt::ScriptKey> script{
        {"TalInvAut.DispTalInvCommunication.5", ScriptRemoval::Remove, {{"", "DispTalInvCommunication Class"}}},
        {"TalInvAut.DispTalInvCommunication.5\\CLSID", ScriptRemoval::Remove, {{"", "%CLSID%"}}},
        {"TalInvAut.DispTalInvCommunication", ScriptRemoval::Remove, {{"", "DispTalInvCommunication Class"}}},
        {"TalInvAut.DispTalInvCommunication\\CLSID", ScriptRemoval::Remove, {{"", "%CLSID%"}}},
        {"TalInvAut.DispTalInvCommunication\\CurVer",
         ScriptRemoval::Remove,
         {{"", "TalInvAut.DispTalInvCommunication.5"}}},
        {"CLSID", ScriptRemoval::NoRemove, {}},
        {"CLSID\\%CLSID%", ScriptRemoval::ForceRemove, {{"", "DispTalInvCommunication Class"}, {"AppID", "%CLSID%"}}},
        {"CLSID\\%CLSID%\\ProgID", ScriptRemoval::Remove, {{"", "TalInvAut.DispTalInvCommunication.5"}}},
        {"CLSID\\%CLSID%\\VersionIndependentProgID",
         ScriptRemoval::Remove,
         {{"", "TalInvAut.DispTalInvCommunication"}}},
        {"CLSID\\%CLSID%\\Programmable", ScriptRemoval::ForceRemove, {}},
        {"CLSID\\%CLSID%\\InprocServer32", ScriptRemoval::Remove, {{"", "%MODULE%"}, {"ThreadingModel", "Apartment"}}},
        {"CLSID\\%CLSID%\\TypeLib", ScriptRemoval::Remove, {{"", "%LIBID%"}}},
        {"AppID", ScriptRemoval::NoRemove, {}},
        {"AppID\\%CLSID%", ScriptRemoval::ForceRemove, {{"", "DispTalInvCommunication Class"}, {"DllSurrogate", ""}}},
    };
    return script;
}

std::string ModulePath()
{
    // The address of this module's own static object lies inside this DLL, so the path found is
    // that of the DLL and not of the program that loaded it.
    return comrt::ModulePathOf(&AutomationModule());
}

comrt::ScriptReplacements Replacements()
{
    // The names stand without percent signs here: the entry CLSID fills %CLSID% in the script. A
    // placeholder added to the script needs an entry here too.
    return {{"MODULE", ModulePath()},
            {"CLSID", comrt::GuidToString(CLSID_DispTalInvCommunication)},
            {"LIBID", comrt::GuidToString(LIBID_TALINVAUTLib)}};
}

}  // namespace

comrt::ModuleState& AutomationModule()
{
    // A static local is built on first use, so it is ready even if another static initialiser asks
    // for it early.
    static comrt::ModuleState module;
    return module;
}

HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    // The proxy/stub class has no class object: no call ever crosses apartments.
    if (rclsid != CLSID_DispTalInvCommunication)
        return CLASS_E_CLASSNOTAVAILABLE;
    // *ppv is null by now, so the refusal above leaves no stale pointer with the caller.
    return comrt::ClassFactory<DispTalInvCommunication>::Create(AutomationModule(), riid, ppv);
}

HRESULT DllCanUnloadNow()
{
    // S_FALSE is a success code too, so a caller has to compare with S_OK and not use SUCCEEDED.
    return AutomationModule().CanUnload() ? S_OK : S_FALSE;
}

HRESULT DllRegisterServer()
{
    const std::vector<const comrt::InterfaceDesc*> interfaces{&DispTalInvCommunicationDesc()};
    // The three steps run in order, and the first failure ends registration and becomes its
    // result.
    if (const HRESULT hr = comrt::RegisterProxyStubs(interfaces, CLSID_TalInvAutProxyStub, ModulePath()); FAILED(hr)) {
        return hr;
    }
    const HRESULT hr = comrt::RegisterScript(Script(), Replacements());
    return FAILED(hr) ? hr : comrt::RegisterTypeLib(TalInvAutTypeLib(), ModulePath());
}

HRESULT DllUnregisterServer()
{
    const std::vector<const comrt::InterfaceDesc*> interfaces{&DispTalInvCommunicationDesc()};
    (void)comrt::UnregisterProxyStubs(interfaces, CLSID_TalInvAutProxyStub);
    // The result for the proxies was dropped on purpose by the cast, so a failure there does not
    // keep the class keys from being removed.
    const HRESULT hr = comrt::UnregisterScript(Script(), Replacements());
    // The type library is reached just when the script's removal succeeded.
    return FAILED(hr) ? hr : comrt::UnRegisterTypeLib(TalInvAutTypeLib());
}
