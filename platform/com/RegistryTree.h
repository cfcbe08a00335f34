// The keys and values of the per-user class registry (HKEY_CLASSES_ROOT) held in
// memory, with their text form. Key paths are backslash-separated and, like value
// names, compared without regard to case. A key can be marked read-only: it then
// refuses new values, new subkeys and removal, as a key without write permission.
#pragma once

#include "platform/com/ComTypes.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace comrt {

class RegistryTree {
public:
    // Parses the text form; nothing when the text is not a well-formed registry file.
    [[nodiscard]] static std::optional<RegistryTree> Parse(std::string_view text);
    [[nodiscard]] std::string Serialize() const;

    [[nodiscard]] bool KeyExists(std::string_view path) const;
    // Creates the key and its missing parents; S_OK, or E_ACCESSDENIED when the key
    // exists read-only or a missing key would be created under a read-only one.
    [[nodiscard]] HRESULT CreateKey(std::string_view path);
    [[nodiscard]] HRESULT SetValue(std::string_view path, std::string_view name, std::string_view data);
    [[nodiscard]] std::optional<std::string> GetValue(std::string_view path, std::string_view name) const;
    // Removes a value; S_FALSE when there was none.
    [[nodiscard]] HRESULT DeleteValue(std::string_view path, std::string_view name);
    // Removes the key with everything below it; S_FALSE when it did not exist,
    // E_ACCESSDENIED (removing nothing) when any key of the tree is read-only.
    [[nodiscard]] HRESULT DeleteTree(std::string_view path);
    // REGDB_E_KEYMISSING when the key does not exist.
    [[nodiscard]] HRESULT SetReadOnly(std::string_view path, bool readOnly);

    // Names of the direct subkeys, and the values (name, data; "" is the default value).
    [[nodiscard]] std::vector<std::string> SubKeys(std::string_view path) const;
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> Values(std::string_view path) const;

private:
    struct Key {
        std::string path;
        bool readOnly = false;
        std::vector<std::pair<std::string, std::string>> values;
    };

    [[nodiscard]] const Key* Find(std::string_view path) const;
    [[nodiscard]] Key* Find(std::string_view path);

    std::map<std::string, Key> keys_;  // by lower-case path
};

}  // namespace comrt
