#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>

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
    RemoveStaleTemps(path);
    std::string temp = path + std::string(kTempSuffix);
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        return false;
    }
    struct stat old {};
    fchmod(fd, stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    bool ok = WriteAll(fd, data);
    ok = ok && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::remove(temp.c_str());
    }
    return ok;
}

}  // namespace platform
