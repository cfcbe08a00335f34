#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

namespace platform {

namespace {

constexpr std::string_view kTempSuffix = ".tmpXXXXXX";

// A temporary file that a save of `name` made: "<name>.tmp" and six letters or digits.
bool IsTempOf(const std::string& entry, const std::string& name)
{
    if (entry.size() != name.size() + kTempSuffix.size() || entry.compare(0, name.size(), name) != 0 ||
        entry.compare(name.size(), 4, ".tmp") != 0) {
        return false;
    }
    return std::all_of(entry.end() - 6, entry.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Saves that were interrupted leave their temporary files behind; the next save removes them.
void RemoveStaleTemps(const std::string& path)
{
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::string name = target.filename().string();
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error) && !it->is_symlink(error) && IsTempOf(it->path().filename().string(), name))
            std::filesystem::remove(it->path(), error);
    }
}

// The file a save of `path` replaces: `path` itself, or, when it is a symbolic link,
// the file the chain of links ends at (which need not exist yet), so that a save
// through a link writes its target and keeps the link.
std::string SaveTarget(const std::string& path)
{
    constexpr int kMaxLinks = 40;
    std::filesystem::path target(path);
    std::error_code error;
    for (int n = 0; n < kMaxLinks && std::filesystem::is_symlink(target, error); ++n) {
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) {
            break;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target.string();
}

// A new temporary file "<path>.tmp" and six letters or digits, opened for writing
// with `mode` (the umask applies); -1 when none could be made.
int CreateTemp(const std::string& path, mode_t mode, std::string& temp)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(kLetters) - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = path + ".tmp";
        for (int k = 0; k < 6; ++k) {
            temp += kLetters[pick(random)];
        }
        const int fd = open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

bool WriteAll(int fd, std::string_view data)
{
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view data)
{
    const std::string target = SaveTarget(path);
    RemoveStaleTemps(target);
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    std::string temp;
    const int fd = CreateTemp(target, exists ? (old.st_mode & 07777) : 0666, temp);
    if (fd < 0) {
        return false;
    }
    // An existing file keeps its mode whatever the umask; a new one gets the umask's.
    bool ok = !exists || fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && WriteAll(fd, data);
    ok = ok && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    ok = ok && std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        std::remove(temp.c_str());
    }
    return ok;
}

bool CanCreateBeside(const std::string& path)
{
    std::string temp;
    const int fd = CreateTemp(SaveTarget(path), 0600, temp);
    if (fd < 0) {
        return false;
    }
    close(fd);
    std::remove(temp.c_str());
    return true;
}

}  // namespace platform
