#include "tools/st6unst/RemoveInstalled.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>

namespace {

// The parts of a path between its slashes; nullopt when one of them is "..".
std::optional<std::vector<std::string>> Parts(const std::string& path)
{
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at <= path.size()) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        const std::string part = path.substr(at, end - at);
        if (part == "..") {
            return std::nullopt;
        }
        if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = end + 1;
    }
    return parts;
}

// The line's path below `folder` as parts; nullopt when it lies elsewhere.
std::optional<std::vector<std::string>> Below(const std::string& folder, std::string line)
{
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    if (line.empty()) {
        return std::vector<std::string>{};
    }
    if (line.front() == '/') {
        const std::string prefix = folder + "/";
        if (line.compare(0, prefix.size(), prefix) != 0) {
            return std::nullopt;
        }
        line.erase(0, prefix.size());
    }
    return Parts(line);
}

std::string Join(const std::vector<std::string>& parts, std::size_t count)
{
    std::string path;
    for (std::size_t k = 0; k < count; ++k) {
        path += (k ? "/" : "") + parts[k];
    }
    return path;
}

// Opens the folder of parts[0 .. count) below `root` without following links; -1 on failure.
int OpenFolder(int root, const std::vector<std::string>& parts, std::size_t count)
{
    int fd = dup(root);
    for (std::size_t k = 0; k < count && fd >= 0; ++k) {
        const int next = openat(fd, parts[k].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        close(fd);
        fd = next;
    }
    return fd;
}

std::string Reason(int error)
{
    return error == ELOOP || error == ENOTDIR ? "a symbolic link or not a folder on the way" : std::strerror(error);
}

}  // namespace

RemovalReport RemoveInstalled(const std::string& logPath)
{
    RemovalReport report;
    char* real = realpath(logPath.c_str(), nullptr);
    if (real == nullptr) {
        report.Kept.push_back(logPath + ": " + std::strerror(errno));
        return report;
    }
    const std::string log = real;
    std::free(real);
    const std::string folder = log.substr(0, log.rfind('/'));
    const std::string logName = log.substr(log.rfind('/') + 1);
    const int root = open(folder.empty() ? "/" : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::ifstream in(log);
    if (root < 0 || !in) {
        report.Kept.push_back(log + ": cannot be read");
        if (root >= 0) {
            close(root);
        }
        return report;
    }
    std::set<std::vector<std::string>> folders;
    std::string line;
    while (std::getline(in, line)) {
        const std::optional<std::vector<std::string>> parts = Below(folder, line);
        if (!parts) {
            report.Kept.push_back(line + ": outside " + folder + ", not removed");
            continue;
        }
        if (parts->empty() || (parts->size() == 1 && parts->front() == logName)) {
            continue;
        }
        const std::string name = folder + "/" + Join(*parts, parts->size());
        const int at = OpenFolder(root, *parts, parts->size() - 1);
        struct stat info {};
        if (at < 0 || fstatat(at, parts->back().c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            report.Kept.push_back(name + ": " + Reason(errno));
        } else if (!S_ISREG(info.st_mode)) {
            report.Kept.push_back(name + ": not a regular file, not removed");
        } else if (unlinkat(at, parts->back().c_str(), 0) != 0) {
            report.Kept.push_back(name + ": " + std::strerror(errno));
        } else {
            report.Removed.push_back(name);
            for (std::size_t k = 1; k < parts->size(); ++k) {
                folders.insert(std::vector<std::string>(parts->begin(), parts->begin() + static_cast<long>(k)));
            }
        }
        if (at >= 0) {
            close(at);
        }
    }
    in.close();
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
        const int at = OpenFolder(root, *it, it->size() - 1);
        if (at >= 0 && unlinkat(at, it->back().c_str(), AT_REMOVEDIR) == 0) {
            report.Removed.push_back(folder + "/" + Join(*it, it->size()));
        }
        if (at >= 0) {
            close(at);
        }
    }
    if (unlinkat(root, logName.c_str(), 0) == 0) {
        report.Removed.push_back(log);
    } else {
        report.Kept.push_back(log + ": " + std::strerror(errno));
    }
    close(root);
    if (rmdir(folder.c_str()) == 0) {
        report.Removed.push_back(folder);
    }
    return report;
}
