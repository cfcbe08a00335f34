/*
 * Writes and removes what COM needs to find the class: proxy/stub entries, the keys of a registry
 * script, the type library and the rerouting of the older classes. Both directions work from the
 * same script table, interface list and list of old versions, so an entry added there is handled
 * by registering and unregistering alike. Rerouting comes last in both and runs only when the
 * steps before it have succeeded.
 */
#include "server/bridge/BridgeRegistration.h"

#include "platform/com/ProxyStub.h"
#include "platform/com/RegistryScript.h"
#include "server/bridge/OldVersions.h"
#include "server/bridge/TalbridgeTypeLib.h"
#include "server/interfaces/ServerIdentifiers.h"

namespace bridge {
namespace {

// The registry script of the class.
const std::vector<comrt::ScriptKey>& Script()
{
    using comrt::ScriptRemoval;
    // Parent keys stand before their children. CLSID and AppID are marked NoRemove because other
    // classes keep their entries under them. An empty value name means the key's default value.
    static const std::vector<comrt::ScriptKey> script{
        {"TalbridgeInv.TalInvCommunication.4", ScriptRemoval::Remove, {{"", "TalInvCommunication Class"}}},
        {"TalbridgeInv.TalInvCommunication.4\\CLSID", ScriptRemoval::Remove, {{"", "%CLSID%"}}},
        {"TalbridgeInv.TalInvCommunication", ScriptRemoval::Remove, {{"", "TalInvCommunication Class"}}},
        {"TalbridgeInv.TalInvCommunication\\CLSID", ScriptRemoval::Remove, {{"", "%CLSID%"}}},
        {"TalbridgeInv.TalInvCommunication\\CurVer",
         ScriptRemoval::Remove,
         {{"", "TalbridgeInv.TalInvCommunication.4"}}},
        {"CLSID", ScriptRemoval::NoRemove, {}},
        {"CLSID\\%CLSID%", ScriptRemoval::ForceRemove, {{"", "TalInvCommunication Class"}, {"AppID", "%CLSID%"}}},
        {"CLSID\\%CLSID%\\ProgID", ScriptRemoval::Remove, {{"", "TalbridgeInv.TalInvCommunication.4"}}},
        {"CLSID\\%CLSID%\\VersionIndependentProgID", ScriptRemoval::Remove, {{"", "TalbridgeInv.TalInvCommunication"}}},
        {"CLSID\\%CLSID%\\InprocServer32", ScriptRemoval::Remove, {{"", "%MODULE%"}, {"ThreadingModel", "Apartment"}}},
        {"CLSID\\%CLSID%\\TypeLib", ScriptRemoval::Remove, {{"", "%LIBID%"}}},
        {"AppID", ScriptRemoval::NoRemove, {}},
        {"AppID\\%CLSID%", ScriptRemoval::ForceRemove, {{"", "TalInvCommunication Class"}, {"DllSurrogate", ""}}},
    };
    return script;
}

// Gives the texts for the %NAME% marks of the script. MODULE occurs only in a value and not in a
// key name, so UnregisterBridge can pass an empty path.
comrt::ScriptReplacements Replacements(const std::string& modulePath)
{
    return {{"MODULE", modulePath},
            {"CLSID", comrt::GuidToString(CLSID_TalInvCommunication)},
            {"LIBID", comrt::GuidToString(LIBID_TALBRIDGEINVLib)}};
}

}  // namespace

// Stops at the first failure among the proxy/stub, script and type library steps and leaves the
// entries already written in place.
HRESULT RegisterBridge(const std::string& modulePath)
{
    const auto& lib = TalbridgeTypeLib();
    if (const HRESULT hr = comrt::RegisterProxyStubs(lib.interfaces, CLSID_TalbridgeInvProxyStub, modulePath);
        FAILED(hr)) {
        return hr;
    }
    HRESULT result = comrt::RegisterScript(Script(), Replacements(modulePath));
    if (SUCCEEDED(result))
        result = comrt::RegisterTypeLib(lib, modulePath);
    if (FAILED(result))
        return result;
    // Each old version is tried even after another has failed. Or-ing keeps the failure bit: S_OK
    // | E_FAIL is still E_FAIL.
    for (const OldVersion& old : OldVersions())
        result |= RerouteOldVersion(old);
    return result;
}

HRESULT UnregisterBridge()
{
    // The result is dropped on purpose, so a failure here does not keep the class's own keys from
    // being removed.
    const auto& lib = TalbridgeTypeLib();
    (void)comrt::UnregisterProxyStubs(lib.interfaces, CLSID_TalbridgeInvProxyStub);
    HRESULT result = comrt::UnregisterScript(Script(), Replacements(""));
    if (SUCCEEDED(result))
        result = comrt::UnRegisterTypeLib(lib);
    if (FAILED(result))
        return result;
    for (const OldVersion& old : OldVersions())
        result |= EndOldVersionEmulation(old);
    return result;
}

}  // namespace bridge
