#include "platform/InstanceGuard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace {

std::string LockFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime != '\0' && access(runtime, W_OK) == 0) {
        return runtime;
    }
    return "/tmp";
}

}  // namespace

InstanceGuard::InstanceGuard(const std::string& name)
{
    std::string path = LockFolder() + "/" + name + "-" + std::to_string(getuid()) + ".lock";
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Without a lock file there is nothing to compare with: let the program run.
    held_ = fd_ < 0 || flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

InstanceGuard::~InstanceGuard()
{
    if (fd_ >= 0) {
        close(fd_);
    }
}

}  // namespace platform
