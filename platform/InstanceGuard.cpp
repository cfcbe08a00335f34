/*
 * Chooses a private folder, opens a per-user lock file there and tries once, without waiting, for
 * an exclusive lock. The outcome is kept from construction on, so the guard object must live as
 * long as the program should count as running.
 */
#include "platform/InstanceGuard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/UserFolder.h"

namespace platform {
namespace {

std::string LockFolder(std::string& problem)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime != '\0' && PrivateFolderProblem(runtime).empty())
        return runtime;
    return PrivateTempFolder("keldare", problem);
}

}  // namespace

InstanceGuard::InstanceGuard(const std::string& name)
{
    const std::string folder = LockFolder(problem_);
    if (!folder.empty()) {
        path_ = folder + "/" + name + "-" + std::to_string(getuid()) + ".lock";
        // Close-on-exec keeps a program started from this one from inheriting the descriptor and
        // holding the lock on.
        fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ < 0)
            problem_ = path_ + " cannot be opened: " + std::strerror(errno);
    }
    // Without a lock file there is nothing to compare with: let the program run.
    held_ = fd_ < 0 || flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

InstanceGuard::~InstanceGuard()
{
    // Closing the descriptor gives up the lock; the file itself stays.
    if (fd_ >= 0) {
        close(fd_);
    }
}

}  // namespace platform
