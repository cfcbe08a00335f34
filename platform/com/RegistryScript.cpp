/*
 * Applies a list of keys to the registry, forwards to register and backwards to unregister. Each
 * direction runs inside a single registry::Edit, so an error at any key leaves the stored file as
 * it was.
 */
#include "platform/com/RegistryScript.h"

#include "platform/com/Registry.h"

namespace comrt {
namespace {

std::string Replace(std::string text, const ScriptReplacements& replacements)
{
    for (const auto& [name, value] : replacements) {
        const std::string placeholder = "%" + name + "%";
        // The search goes on behind the inserted value, so a value that contains its own
        // placeholder cannot loop forever.
        for (auto at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size())) {
            text.replace(at, placeholder.size(), value);
        }
    }
    return text;
}

}  // namespace

HRESULT RegisterScript(const std::vector<ScriptKey>& script, const ScriptReplacements& replacements)
{
    return registry::Edit([&](RegistryTree& tree) {
        for (const auto& key : script) {
            const std::string path = Replace(key.path, replacements);
            // Clears what an earlier registration left below the key. Such a key must come before
            // its subkeys in the script, or they would be deleted again.
            if (key.removal == ScriptRemoval::ForceRemove) {
                if (const HRESULT hr = tree.DeleteTree(path); FAILED(hr))
                    return hr;
            }
            if (const HRESULT hr = tree.CreateKey(path); FAILED(hr))
                return hr;
            for (const auto& value : key.values) {
                if (const HRESULT hr = tree.SetValue(path, value.name, Replace(value.data, replacements)); FAILED(hr)) {
                    return hr;
                }
            }
        }
        return S_OK;
    });
}

HRESULT UnregisterScript(const std::vector<ScriptKey>& script, const ScriptReplacements& replacements)
{
    return registry::Edit([&](RegistryTree& tree) {
        // Backwards, so that subkeys listed after their parent go first.
        for (auto it = script.rbegin(); it != script.rend(); ++it) {
            if (it->removal == ScriptRemoval::NoRemove)
                continue;
            // Takes the whole tree below the path, including keys the script doesn't list.
            if (const HRESULT hr = tree.DeleteTree(Replace(it->path, replacements)); FAILED(hr))
                return hr;
        }
        return S_OK;
    });
}

}  // namespace comrt
