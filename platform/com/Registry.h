// The per-user class registry (HKEY_CLASSES_ROOT), kept in one file. Each call
// reads the file, and each change writes it back whole through a temporary file
// and a rename, under a lock, so that concurrent writers and crashes never leave
// half a file. The file is named by the environment variable KELDARE_REGISTRY,
// else it is keldare/com-registry.dat in the user's configuration folder; without
// HOME and XDG_CONFIG_HOME it is com-registry.dat in the folder keldare-<uid> of
// the temporary folder, which must be the user's own (owned by the user, mode 0700).
#pragma once

#include "platform/com/ComTypes.h"
#include "platform/com/RegistryTree.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace comrt::registry {

inline constexpr const char* kLocationVariable = "KELDARE_REGISTRY";

// Empty when there is no safe place for the store: changes then fail with
// REGDB_E_WRITEREGDB and reads see an empty registry.
[[nodiscard]] std::string StorePath();
// Why StorePath is empty; empty when it is not.
[[nodiscard]] std::string StoreProblem();

// Applies `change` to the registry as one write: the file is written only when
// the change succeeds (S_OK or S_FALSE), whose result is then returned.
[[nodiscard]] HRESULT Edit(const std::function<HRESULT(RegistryTree&)>& change);

// Changes; each returns S_OK, S_FALSE where the RegistryTree call says so,
// E_ACCESSDENIED for a read-only key, REGDB_E_READREGDB when the file cannot be
// read or is damaged (it is then left as it is) and REGDB_E_WRITEREGDB when it
// cannot be written.
[[nodiscard]] HRESULT CreateKey(std::string_view path);
[[nodiscard]] HRESULT SetValue(std::string_view path, std::string_view name, std::string_view data);
[[nodiscard]] HRESULT DeleteValue(std::string_view path, std::string_view name);
[[nodiscard]] HRESULT DeleteTree(std::string_view path);
[[nodiscard]] HRESULT SetReadOnly(std::string_view path, bool readOnly);

// Reads; a missing or unreadable file reads as an empty registry.
[[nodiscard]] bool KeyExists(std::string_view path);
[[nodiscard]] std::optional<std::string> GetValue(std::string_view path, std::string_view name);
[[nodiscard]] std::vector<std::string> SubKeys(std::string_view path);
[[nodiscard]] std::vector<std::pair<std::string, std::string>> Values(std::string_view path);

}  // namespace comrt::registry
