/*
 * Writes a type library's description into the registry, removes it again, and answers lookups on
 * interface descriptions. Registering and unregistering build their key paths from the same
 * identifiers and version, so both must change together. Each works inside a single registry::Edit
 * callback that returns at the first failure.
 */
#include "platform/com/TypeLib.h"

#include "platform/com/Registry.h"

#include <filesystem>

namespace comrt {
namespace {

std::string VersionKey(const TypeLibDesc& lib)
{
    return "TypeLib\\" + GuidToString(lib.libid) + "\\" + std::to_string(lib.majorVersion) + "." +
           std::to_string(lib.minorVersion);
}

std::string Version(const TypeLibDesc& lib)
{
    return std::to_string(lib.majorVersion) + "." + std::to_string(lib.minorVersion);
}

}  // namespace

std::string InterfaceDesc::HelpString() const
{
    return name + " Interface";
}

// Sums the functions along the base chain, then adds the fixed entries that the root's dual flag
// decides: 3 for IUnknown, or 7 with the 4 of IDispatch. Two functions on top of a dual base with
// three give 2 + 3 + 7 = 12.
int InterfaceDesc::MethodCount() const
{
    int count = 0;
    const InterfaceDesc* root = this;
    for (const InterfaceDesc* i = this; i; i = i->base) {
        count += static_cast<int>(i->funcs.size());
        root = i;
    }
    return count + (root->dual ? 7 : 3);
}

// Looks at this interface's own functions only, not at those of its bases. The pointer refers into
// funcs and lasts only while that vector is unchanged.
const FuncDesc* InterfaceDesc::FindFunc(MEMBERID memid) const
{
    for (const auto& f : funcs) {
        if (f.memid == memid)
            return &f;
    }
    return nullptr;
}

std::string MethodHelpString(std::string_view name)
{
    return std::string("\uFF92\uFF7F\uFF6F\uFF84\uFF9E ") + std::string(name);
}

HRESULT RegisterTypeLib(const TypeLibDesc& lib, const std::string& modulePath)
{
    const std::string key = VersionKey(lib);
    const std::string folder = std::filesystem::path(modulePath).parent_path().string();
    const std::string libid = GuidToString(lib.libid);
    struct Entry {
        std::string path;
        std::string name;
        std::string data;
    };
    std::vector<Entry> entries{{key, "", lib.helpString},
                               {key + "\\0\\linux", "", modulePath},
                               {key + "\\FLAGS", "", "0"},
                               {key + "\\HELPDIR", "", folder}};
    for (const InterfaceDesc* i : lib.interfaces) {
        const std::string ikey = "Interface\\" + GuidToString(i->iid);
        entries.push_back({ikey, "", i->name});
        entries.push_back({ikey + "\\TypeLib", "", libid});
        entries.push_back({ikey + "\\TypeLib", "Version", Version(lib)});
    }
    return registry::Edit([&](RegistryTree& tree) {
        for (const auto& e : entries) {
            if (const HRESULT hr = tree.SetValue(e.path, e.name, e.data); FAILED(hr))
                return hr;
        }
        return S_OK;
    });
}

HRESULT UnRegisterTypeLib(const TypeLibDesc& lib)
{
    return registry::Edit([&](RegistryTree& tree) {
        HRESULT hr = tree.DeleteTree(VersionKey(lib));
        if (FAILED(hr))
            return hr;
        const std::string libKey = "TypeLib\\" + GuidToString(lib.libid);
        // Asked after the version's key is gone: another version still registered keeps the
        // library key. If the library was never there, DeleteTree gives S_FALSE, which FAILED does
        // not count.
        if (tree.SubKeys(libKey).empty()) {
            if (hr = tree.DeleteTree(libKey); FAILED(hr))
                return hr;
        }
        for (const InterfaceDesc* i : lib.interfaces) {
            if (hr = tree.DeleteTree("Interface\\" + GuidToString(i->iid)); FAILED(hr))
                return hr;
        }
        return S_OK;
    });
}

}  // namespace comrt
