// A server's registry script: the keys and values it writes at registration and
// removes at unregistration. Texts may hold %NAME% placeholders, replaced from a
// table (the server's own path as %MODULE%, identifiers in registry form).
#pragma once

#include "platform/com/ComTypes.h"

#include <string>
#include <utility>
#include <vector>

namespace comrt {

enum class ScriptRemoval {
    Remove,       // removed with everything below it at unregistration
    ForceRemove,  // also removed with everything below it before it is written
    NoRemove,     // written when missing, never removed
};

struct ScriptValue {
    std::string name;  // "" for the default value
    std::string data;
};

struct ScriptKey {
    std::string path;  // below HKEY_CLASSES_ROOT
    ScriptRemoval removal;
    std::vector<ScriptValue> values;
};

using ScriptReplacements = std::vector<std::pair<std::string, std::string>>;

// Writes the keys in order, as one change: the first failure is returned at
// once and nothing of the script is written.
[[nodiscard]] HRESULT RegisterScript(const std::vector<ScriptKey>& script, const ScriptReplacements& replacements);
// Removes the Remove and ForceRemove keys, the last first; keys already gone are no failure.
[[nodiscard]] HRESULT UnregisterScript(const std::vector<ScriptKey>& script, const ScriptReplacements& replacements);

}  // namespace comrt
