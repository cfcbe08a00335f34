/*
 * Creates a symbolic link to the pseudo-terminal and removes it when the object goes. A path
 * already in use is replaced only if it is a link whose target is gone. The device and inode
 * recorded at creation let the destructor recognise its own link.
 */
#include "tools/drivesim/PtyLink.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace drivesim {

namespace {

// The target of the symbolic link at `path`; nothing when it is not one.
bool ReadLink(const std::string& path, std::string& target)
{
    char buffer[4096];
    const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
    // readlink cuts a long target silently, so a full buffer counts as failure.
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof buffer)
        return false;
    target.assign(buffer, static_cast<std::size_t>(n));
    return true;
}

// A symbolic link whose target no longer exists, as a killed drivesim leaves it.
bool IsLeftOver(const std::string& path)
{
    struct stat st {};
    std::string target;
    // stat follows the link, so ENOENT here means that the target is gone.
    return ReadLink(path, target) && ::stat(path.c_str(), &st) != 0 && errno == ENOENT;
}

}  // namespace

std::unique_ptr<PtyLink> PtyLink::Make(const std::string& path, const std::string& target, std::string& error)
{
    if (::symlink(target.c_str(), path.c_str()) != 0) {
        // Saved first, because the calls in IsLeftOver overwrite errno.
        const bool exists = errno == EEXIST;
        if (exists && !IsLeftOver(path)) {
            error = "cannot link " + path + ": it exists (the link of another drivesim?) and is kept";
            return nullptr;
        }
        if (!exists || ::unlink(path.c_str()) != 0 || ::symlink(target.c_str(), path.c_str()) != 0) {
            error = "cannot link " + path + ": " + std::strerror(errno);
            return nullptr;
        }
    }
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        error = "cannot link " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<PtyLink>(new PtyLink(path, target, st.st_dev, st.st_ino));
}

PtyLink::~PtyLink()
{
    struct stat st {};
    std::string target;
    // An inode number can be reused, so the target is compared too.
    if (::lstat(path_.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_ && ReadLink(path_, target) &&
        target == target_) {
        ::unlink(path_.c_str());
    }
}

}  // namespace drivesim
