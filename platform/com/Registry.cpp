/*
 * Keeps the registry in a file and holds no copy in memory between calls. Each change is a
 * function handed to Edit, which locks, loads, applies it and writes the whole tree back; each
 * query loads the file anew through Read, without the lock. The location is also worked out on
 * every call, so a changed environment variable takes effect at the next one.
 */
#include "platform/com/Registry.h"

#include "platform/AtomicFile.h"
#include "platform/UserFolder.h"
#include "platform/com/RegistryTree.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace comrt::registry {
namespace {

// Holds an exclusive lock on the store's lock file for its lifetime.
class StoreLock {
public:
    // The lock is on a file of its own because the store is replaced by a rename: a lock on the
    // old file would not hold off a process that opens the new one.
    explicit StoreLock(const std::string& storePath)
        : fd_(open((storePath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
    {
        if (fd_ >= 0) {
            // A signal can interrupt the wait, which is then started again.
            while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~StoreLock()
    {
        // Closing the descriptor releases the lock. The lock file stays, since deleting it could
        // let two processes lock different files.
        if (fd_ >= 0)
            close(fd_);
    }
    // A copy would close the same descriptor a second time.
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    [[nodiscard]] bool Held() const { return fd_ >= 0; }

private:
    int fd_;
};

// The tree in the file; an empty tree when there is no file; nothing when it cannot be read.
std::optional<RegistryTree> Load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Absent and unreadable must be told apart: if an unreadable store passed for an empty
        // one, Edit would overwrite it.
        if (!std::filesystem::exists(path))
            return RegistryTree{};
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return RegistryTree::Parse(text);
}

}  // namespace

HRESULT Edit(const std::function<HRESULT(RegistryTree&)>& change)
{
    const std::string path = StorePath();
    if (path.empty())
        return REGDB_E_WRITEREGDB;
    std::error_code ignored;
    // An error here needs no handling: if the folder is missing, the lock file cannot be opened
    // and Held reports that. A bare file name has no parent, and the error it gives is harmless.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // Taken before loading and kept until the return, so no other Edit can write between this
    // one's read and its write. `change` must not call Edit or the functions built on it: they
    // would open the lock file again and wait for this very lock.
    StoreLock lock(path);
    if (!lock.Held())
        return REGDB_E_WRITEREGDB;
    auto tree = Load(path);
    if (!tree)
        return REGDB_E_READREGDB;
    const HRESULT hr = change(*tree);
    // A change that fails halfway has altered only the tree in memory, which is dropped here.
    if (FAILED(hr))
        return hr;
    return platform::WriteFileAtomically(path, tree->Serialize()) ? hr : REGDB_E_WRITEREGDB;
}

namespace {

RegistryTree Read()
{
    const std::string path = StorePath();
    // No location, an unreadable file and a damaged one all become an empty tree, which is
    // acceptable only because this tree is not written back.
    auto tree = path.empty() ? std::nullopt : Load(path);
    return tree ? std::move(*tree) : RegistryTree{};
}

// Without a home the store goes into the user's own folder in the temporary
// folder; a folder there that is not the user's own is refused.
std::string ChooseStorePath(std::string& problem)
{
    // The first variable that is set and not empty decides. With only HOME=/home/u the result is
    // /home/u/.config/keldare/com-registry.dat.
    if (const char* chosen = std::getenv(kLocationVariable); chosen && *chosen)
        return chosen;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return (std::filesystem::path(config) / "keldare" / "com-registry.dat").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (std::filesystem::path(home) / ".config" / "keldare" / "com-registry.dat").string();
    const std::string folder = platform::PrivateTempFolder("keldare", problem);
    if (folder.empty()) {
        problem = "no home folder, and the fallback is refused: " + problem;
        return {};
    }
    return folder + "/com-registry.dat";
}

}  // namespace

std::string StorePath()
{
    std::string problem;
    return ChooseStorePath(problem);
}

std::string StoreProblem()
{
    std::string problem;
    // Repeats the choice StorePath makes and keeps only the reason.
    static_cast<void>(ChooseStorePath(problem));
    return problem;
}

HRESULT CreateKey(std::string_view path)
{
    // Each of these functions is a complete cycle of lock, load and write; changes that must
    // succeed or fail together belong in a single Edit.
    return Edit([&](RegistryTree& t) { return t.CreateKey(path); });
}

HRESULT SetValue(std::string_view path, std::string_view name, std::string_view data)
{
    return Edit([&](RegistryTree& t) { return t.SetValue(path, name, data); });
}

HRESULT DeleteValue(std::string_view path, std::string_view name)
{
    return Edit([&](RegistryTree& t) { return t.DeleteValue(path, name); });
}

HRESULT DeleteTree(std::string_view path)
{
    return Edit([&](RegistryTree& t) { return t.DeleteTree(path); });
}

HRESULT SetReadOnly(std::string_view path, bool readOnly)
{
    return Edit([&](RegistryTree& t) { return t.SetReadOnly(path, readOnly); });
}

bool KeyExists(std::string_view path)
{
    // Two queries in a row may see different states if a change comes between them.
    return Read().KeyExists(path);
}

std::optional<std::string> GetValue(std::string_view path, std::string_view name)
{
    return Read().GetValue(path, name);
}

std::vector<std::string> SubKeys(std::string_view path)
{
    return Read().SubKeys(path);
}

std::vector<std::pair<std::string, std::string>> Values(std::string_view path)
{
    return Read().Values(path);
}

}  // namespace comrt::registry
