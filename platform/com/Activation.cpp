/*
 * Turns class and program identifiers into objects by way of the registry. CoCreateInstance gets a
 * factory from CoGetClassObject, which follows TreatAs, reads the server's path, loads it through
 * a shared table of handles and calls its entry point. The table keeps a handle per path until
 * CoFreeUnusedLibraries drops it, while CallServerRegistration opens and closes a handle of its
 * own.
 */
#include "platform/com/Activation.h"

#include "platform/com/Bstr.h"
#include "platform/com/Registry.h"

#include <dlfcn.h>

#include <cstdlib>
#include <map>
#include <mutex>

namespace {

std::string ClassKey(REFCLSID clsid)
{
    return "CLSID\\" + comrt::GuidToString(clsid);
}

// One dlopen handle per loaded server path. Servers still loaded when the
// process ends stay mapped to its end, so that late releases still find their code.
class LoadedServers {
public:
    // The lock covers both the lookup and dlopen, so two threads asking for one path cannot each
    // open it and leave a surplus reference. A failed load is not stored, and the next call tries
    // again.
    void* Get(const std::string& path)
    {
        std::lock_guard lock(mutex_);
        if (auto it = handles_.find(path); it != handles_.end())
            return it->second;
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle)
            handles_.emplace(path, handle);
        return handle;
    }

    void FreeUnused()
    {
        std::lock_guard lock(mutex_);
        for (auto it = handles_.begin(); it != handles_.end();) {
            auto canUnload = reinterpret_cast<DllCanUnloadNowFn>(dlsym(it->second, "DllCanUnloadNow"));
            // A server that lacks DllCanUnloadNow stays loaded, since it cannot say whether its
            // code is still in use.
            if (canUnload && canUnload() == S_OK) {
                dlclose(it->second);
                it = handles_.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    std::mutex mutex_;
    std::map<std::string, void*> handles_;
};

LoadedServers& Servers()
{
    static LoadedServers servers;
    return servers;
}

bool IsAbsolute(const std::string& path)
{
    return !path.empty() && path.front() == '/';
}

}  // namespace

HRESULT CoGetTreatAsClass(REFCLSID clsidOld, CLSID* clsidNew)
{
    if (!clsidNew)
        return E_INVALIDARG;
    *clsidNew = clsidOld;
    // Follows a single step: with A treated as B and B treated as C, the answer for A is B.
    const auto target = comrt::registry::GetValue(ClassKey(clsidOld) + "\\TreatAs", "");
    if (!target)
        return S_FALSE;
    const auto parsed = comrt::GuidFromString(*target);
    if (!parsed)
        return REGDB_E_READREGDB;
    *clsidNew = *parsed;
    return S_OK;
}

HRESULT CoTreatAsClass(REFCLSID clsidOld, REFCLSID clsidNew)
{
    const std::string key = ClassKey(clsidOld);
    if (clsidNew == CLSID_NULL || clsidNew == clsidOld) {
        const HRESULT hr = comrt::registry::DeleteTree(key + "\\TreatAs");
        return FAILED(hr) ? hr : S_OK;
    }
    // The class being rerouted must already have a key; whether clsidNew is registered is not
    // checked.
    if (!comrt::registry::KeyExists(key))
        return REGDB_E_CLASSNOTREG;
    return comrt::registry::SetValue(key + "\\TreatAs", "", comrt::GuidToString(clsidNew));
}

HRESULT CoGetClassObject(REFCLSID rclsid, CLSCTX context, void* /*reserved*/, REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    if (!(context & CLSCTX_INPROC_SERVER))
        return REGDB_E_CLASSNOTREG;
    CLSID clsid{};
    // S_FALSE passes this test, and clsid then holds rclsid itself, so classes without TreatAs
    // carry on normally.
    if (const HRESULT hr = CoGetTreatAsClass(rclsid, &clsid); FAILED(hr))
        return hr;
    const auto path = comrt::registry::GetValue(ClassKey(clsid) + "\\InprocServer32", "");
    if (!path || path->empty())
        return REGDB_E_CLASSNOTREG;
    // dlopen searches the library directories for a name without a slash, so anything but a full
    // path is turned away first.
    if (!IsAbsolute(*path))
        return CO_E_DLLNOTFOUND;
    void* handle = Servers().Get(*path);
    if (!handle)
        return CO_E_DLLNOTFOUND;
    auto getClassObject = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
    if (!getClassObject)
        return CO_E_ERRORINDLL;
    return getClassObject(clsid, riid, ppv);
}

HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pUnkOuter, CLSCTX context, REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    IClassFactory* factory = nullptr;
    HRESULT hr = CoGetClassObject(rclsid, context, nullptr, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (FAILED(hr))
        return hr;
    hr = factory->CreateInstance(pUnkOuter, riid, ppv);
    // The factory was needed for this one call, so its reference is given back whether or not
    // creation succeeded.
    factory->Release();
    return hr;
}

HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid)
{
    if (!progId || !clsid)
        return E_INVALIDARG;
    *clsid = CLSID_NULL;
    std::string key = comrt::ToUtf8(progId);
    // A backslash separates registry keys, so an identifier containing one would reach into a
    // subkey instead of naming a class.
    if (key.empty() || key.find('\\') != std::string::npos)
        return CO_E_CLASSSTRING;
    if (auto current = comrt::registry::GetValue(key + "\\CurVer", ""); current && !current->empty()) {
        key = *current;
    }
    const auto text = comrt::registry::GetValue(key + "\\CLSID", "");
    const auto parsed = text ? comrt::GuidFromString(*text) : std::nullopt;
    if (!parsed)
        return CO_E_CLASSSTRING;
    *clsid = *parsed;
    return S_OK;
}

void CoFreeUnusedLibraries()
{
    Servers().FreeUnused();
}

namespace comrt {

HRESULT CallServerRegistration(const std::string& path, bool unregister)
{
    if (!IsAbsolute(path))
        return CO_E_DLLNOTFOUND;
    // dlopen counts references, so the dlclose below does not unmap a server that the shared table
    // also holds.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return CO_E_DLLNOTFOUND;
    auto entry =
        reinterpret_cast<DllRegisterServerFn>(dlsym(handle, unregister ? "DllUnregisterServer" : "DllRegisterServer"));
    const HRESULT hr = entry ? entry() : CO_E_ERRORINDLL;
    dlclose(handle);
    return hr;
}

std::string ModulePathOf(const void* address)
{
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname)
        return {};
    // The loader may report a relative or linked name, which realpath resolves into a malloc'd
    // buffer that must be freed; if it fails, the loader's name is returned unchanged.
    char* resolved = realpath(info.dli_fname, nullptr);
    if (!resolved)
        return info.dli_fname;
    std::string path(resolved);
    std::free(resolved);
    return path;
}

}  // namespace comrt
