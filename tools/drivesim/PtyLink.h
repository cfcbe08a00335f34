// The --link of drivesim: a symbolic link to its pseudo-terminal, made at start
// and removed at the end, but only while it is still the link this drivesim made.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

namespace drivesim {

class PtyLink {
public:
    // Links `path` to `target`. A link left by an ended drivesim (its target gone)
    // is replaced; anything else at `path` is kept and gives null with `error`.
    [[nodiscard]] static std::unique_ptr<PtyLink> Make(const std::string& path, const std::string& target,
                                                       std::string& error);
    // Removes the link unless something else has taken its place since.
    ~PtyLink();
    PtyLink(const PtyLink&) = delete;
    PtyLink& operator=(const PtyLink&) = delete;

private:
    PtyLink(std::string path, std::string target, dev_t device, ino_t inode)
        : path_(std::move(path)), target_(std::move(target)), device_(device), inode_(inode)
    {
    }

    std::string path_;
    std::string target_;
    dev_t device_;
    ino_t inode_;
};

}  // namespace drivesim
