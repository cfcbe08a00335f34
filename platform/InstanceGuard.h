// Tells whether another copy of a program runs for the same user. The guard is
// a lock on a per-user file that the system drops when its process ends, so a
// crashed copy never blocks the next start.
#pragma once

#include <string>

namespace platform {

class InstanceGuard {
public:
    // `name` identifies the program; the lock lives in the user's runtime folder.
    explicit InstanceGuard(const std::string& name);
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    // True when another live process holds the guard of this name.
    [[nodiscard]] bool PrevInstance() const { return !held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace platform
