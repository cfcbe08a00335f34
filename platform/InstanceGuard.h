// Tells whether another copy of a program runs for the same user. The guard is
// a lock on a per-user file that the system drops when its process ends, so a
// crashed copy never blocks the next start.
#pragma once

#include <string>

namespace platform {

class InstanceGuard {
public:
    // `name` identifies the program. The lock file lives in the user's runtime
    // folder, else in the user's own folder of the temporary folder; a folder that
    // is not the user's own (owner and mode 0700) and a linked lock file are refused.
    explicit InstanceGuard(const std::string& name);
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    // True when another live process holds the guard of this name.
    [[nodiscard]] bool PrevInstance() const { return !held_; }
    // The lock file; empty when no folder was the user's own.
    [[nodiscard]] const std::string& Path() const { return path_; }
    // Why there is no lock (the program then runs unguarded); empty with a lock.
    [[nodiscard]] const std::string& Problem() const { return problem_; }

private:
    std::string path_;
    std::string problem_;
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace platform
