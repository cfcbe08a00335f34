/*
 * Describes the registry keys of a proxy/stub class and its interfaces as one script, which is
 * used both to register and to unregister, so the two work on the same keys.
 */
#include "platform/com/ProxyStub.h"

#include "platform/com/RegistryScript.h"

namespace comrt {
namespace {

std::vector<ScriptKey> Script(const std::vector<const InterfaceDesc*>& interfaces, REFCLSID proxyStubClsid)
{
    const std::string ps = GuidToString(proxyStubClsid);
    // The class key stands before its subkey because ForceRemove deletes the whole tree below it
    // on registering.
    std::vector<ScriptKey> script{
        {"CLSID\\" + ps, ScriptRemoval::ForceRemove, {{"", kProxyStubClassName}}},
        {"CLSID\\" + ps + "\\InprocServer32", ScriptRemoval::Remove, {{"", "%MODULE%"}, {"ThreadingModel", "Both"}}},
    };
    // Three keys for each interface: two interfaces make 2 + 6 = 8 in all.
    for (const InterfaceDesc* i : interfaces) {
        const std::string key = "Interface\\" + GuidToString(i->iid);
        script.push_back({key, ScriptRemoval::Remove, {{"", i->name}}});
        script.push_back({key + "\\NumMethods", ScriptRemoval::Remove, {{"", std::to_string(i->MethodCount())}}});
        script.push_back({key + "\\ProxyStubClsid32", ScriptRemoval::Remove, {{"", ps}}});
    }
    return script;
}

}  // namespace

HRESULT RegisterProxyStubs(const std::vector<const InterfaceDesc*>& interfaces, REFCLSID proxyStubClsid,
                           const std::string& modulePath)
{
    return RegisterScript(Script(interfaces, proxyStubClsid), {{"MODULE", modulePath}});
}

HRESULT UnregisterProxyStubs(const std::vector<const InterfaceDesc*>& interfaces, REFCLSID proxyStubClsid)
{
    // No replacements are needed, as %MODULE% occurs only in a value and removal uses only the
    // paths.
    return UnregisterScript(Script(interfaces, proxyStubClsid), {});
}

}  // namespace comrt
