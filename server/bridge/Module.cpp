// The module of TalbridgeInv: its state and its four exported entry points.
#include "platform/com/Activation.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/ServerEntryPoints.h"
#include "server/bridge/BridgeRegistration.h"
#include "server/bridge/TalInvCommunication.h"
#include "server/interfaces/ServerIdentifiers.h"

namespace {

// The server's object and lock counts.
comrt::ModuleState& BridgeModule()
{
    static comrt::ModuleState module;
    return module;
}

std::string ModulePath()
{
    return comrt::ModulePathOf(&BridgeModule());
}

}  // namespace

HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    // The proxy/stub class has no class object: no call ever crosses apartments.
    if (rclsid != CLSID_TalInvCommunication)
        return CLASS_E_CLASSNOTAVAILABLE;
    return comrt::ClassFactory<TalInvCommunication>::Create(BridgeModule(), riid, ppv);
}

HRESULT DllCanUnloadNow()
{
    return BridgeModule().CanUnload() ? S_OK : S_FALSE;
}

HRESULT DllRegisterServer()
{
    return bridge::RegisterBridge(ModulePath());
}

HRESULT DllUnregisterServer()
{
    return bridge::UnregisterBridge();
}
