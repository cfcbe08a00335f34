/*
 * Turns the log's lines into lists of path parts and removes what they name, working from one open
 * descriptor of the log's resolved folder. Lines are sorted out first, then the callback runs,
 * then the files go, then their folders from the deepest up, then the log and last the log's own
 * folder. The order matters: a folder can be removed only once it is empty, and the callback needs
 * the files still in place. A file that cannot be removed gets a line in the report and the work
 * goes on with the next.
 */
#include "tools/st6unst/RemoveInstalled.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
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
        // Refused, not resolved: cancelling ".." against the part before it could name another
        // place when that part is a link.
        if (part == "..") {
            return std::nullopt;
        }
        // Doubled slashes and "." vanish here, so "files//us/./A.INV" gives files, us, A.INV.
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
    // An empty list, unlike nullopt, is skipped by the caller without a line in the report.
    if (line.empty()) {
        return std::vector<std::string>{};
    }
    if (line.front() == '/') {
        // The slash keeps "/opt/app2/x" from passing as a path inside "/opt/app". For the root
        // folder, held as "", the prefix is just "/".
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
    // Works on a duplicate, as each step closes the descriptor it came from and the caller still
    // needs `root`.
    int fd = dup(root);
    for (std::size_t k = 0; k < count && fd >= 0; ++k) {
        // O_NOFOLLOW bears only on the last part of a path, so the folders are opened one part at
        // a time to catch a link at any depth.
        const int next = openat(fd, parts[k].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        close(fd);
        fd = next;
    }
    return fd;
}

std::string Reason(int error)
{
    // These are the errors that O_NOFOLLOW and O_DIRECTORY give for a link or a file where a
    // folder was expected.
    return error == ELOOP || error == ENOTDIR ? "a symbolic link or not a folder on the way" : std::strerror(error);
}

// The log's folder, resolved, open; the log's own name in it.
struct LogFolder {
    std::string Path;  // "" for the root folder
    std::string LogName;
    // Owned by whoever receives the struct, who must close it; there is no destructor to do so.
    int Fd = -1;
};

std::optional<LogFolder> OpenLogFolder(const std::string& logPath)
{
    const std::size_t slash = logPath.rfind('/');
    // "LOG" gives ".", "/LOG" gives "/" and "/p/LOG" gives "/p".
    const std::string given = slash == std::string::npos ? "." : slash == 0 ? "/" : logPath.substr(0, slash);
    char* real = realpath(given.c_str(), nullptr);
    if (real == nullptr) {
        return std::nullopt;
    }
    LogFolder place{real, slash == std::string::npos ? logPath : logPath.substr(slash + 1), -1};
    std::free(real);
    // With the root as "", folder + "/" + name comes out with a single slash.
    if (place.Path == "/") {
        place.Path.clear();
    }
    place.Fd = open(place.Path.empty() ? "/" : place.Path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (place.Fd < 0) {
        return std::nullopt;
    }
    return place;
}

// The whole log, opened in its folder without following a link; nullopt when it is
// no regular file there or cannot be read.
std::optional<std::string> ReadLog(int folder, const std::string& name)
{
    const int fd = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> text;
    // Asks the open descriptor, so the type checked is that of the very file being read.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        text.emplace();
        char buffer[65536];
        ssize_t n = 0;
        while ((n = read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
            if (n > 0) {
                text->append(buffer, static_cast<std::size_t>(n));
            }
        }
        // A read error drops the text read so far, so half a log is not acted on.
        if (n < 0) {
            text.reset();
        }
    }
    close(fd);
    return text;
}

// The lines of the log, a CR before the line end dropped.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        // A last line without a line end still counts, while a line end at the very end adds no
        // empty line.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        at = end + 1;
    }
    return lines;
}

// A line as it can be shown: a NUL character as "\0".
std::string Printable(const std::string& line)
{
    std::string shown;
    for (const char c : line) {
        shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    }
    return shown;
}

}  // namespace

RemovalReport RemoveInstalled(const std::string& logPath, const BeforeRemoval& beforeRemoval)
{
    RemovalReport report;
    struct stat given {};
    // lstat looks at the log itself; stat would follow a link and report its target.
    if (lstat(logPath.c_str(), &given) != 0) {
        report.Kept.push_back(logPath + ": " + std::strerror(errno) + "; nothing removed");
        return report;
    }
    if (!S_ISREG(given.st_mode)) {
        report.Kept.push_back(logPath + (S_ISLNK(given.st_mode) ? ": a symbolic link" : ": not a regular file") +
                              ", not an installation log; nothing removed");
        return report;
    }
    const std::optional<LogFolder> place = OpenLogFolder(logPath);
    if (!place) {
        report.Kept.push_back(logPath + ": its folder cannot be opened; nothing removed");
        return report;
    }
    const std::string& folder = place->Path;
    const std::string& logName = place->LogName;
    const int root = place->Fd;
    const std::optional<std::string> text = ReadLog(root, logName);
    if (!text) {
        report.Kept.push_back(logPath + ": cannot be read as a file of its folder; nothing removed");
        close(root);
        return report;
    }
    std::vector<std::vector<std::string>> listed;
    for (const std::string& line : Lines(*text)) {
        // The system calls take C strings, which end at the NUL: the rest of the name would be cut
        // off.
        if (line.find('\0') != std::string::npos) {
            report.Kept.push_back(Printable(line) + ": holds a NUL character, not removed");
            continue;
        }
        const std::optional<std::vector<std::string>> parts = Below(folder, line);
        if (!parts) {
            report.Kept.push_back(line + ": outside " + folder + ", not removed");
            continue;
        }
        // Empty lines name nothing, and the log is left for its own step at the end, so it is not
        // removed twice or passed to the callback.
        if (parts->empty() || (parts->size() == 1 && parts->front() == logName)) {
            continue;
        }
        listed.push_back(*parts);
    }
    if (beforeRemoval) {
        std::vector<std::string> names;
        for (const std::vector<std::string>& parts : listed) {
            names.push_back(folder + "/" + Join(parts, parts.size()));
        }
        beforeRemoval(names, report);
    }
    std::set<std::vector<std::string>> folders;
    for (const std::vector<std::string>& parts : listed) {
        const std::string name = folder + "/" + Join(parts, parts.size());
        // The list has at least one part here, so the count cannot wrap below zero. With one part
        // the folder opened is the log's own.
        const int at = OpenFolder(root, parts, parts.size() - 1);
        struct stat info {};
        if (at < 0 || fstatat(at, parts.back().c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            report.Kept.push_back(name + ": " + Reason(errno));
        } else if (!S_ISREG(info.st_mode)) {
            report.Kept.push_back(name + ": not a regular file, not removed");
        } else if (unlinkat(at, parts.back().c_str(), 0) != 0) {
            report.Kept.push_back(name + ": " + std::strerror(errno));
        } else {
            report.Removed.push_back(name);
            // Notes each folder above a removed file: files/us/A.INV adds files and files/us.
            // Starting at 1 leaves out the log's folder, and a folder from which nothing was
            // removed is not tried.
            for (std::size_t k = 1; k < parts.size(); ++k) {
                folders.insert(std::vector<std::string>(parts.begin(), parts.begin() + static_cast<long>(k)));
            }
        }
        if (at >= 0) {
            close(at);
        }
    }
    // A parent sorts before the longer lists that begin with it, so going backwards reaches the
    // children first: files/us, files/jp, then files.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
        const std::string name = folder + "/" + Join(*it, it->size());
        const int at = OpenFolder(root, *it, it->size() - 1);
        // AT_REMOVEDIR removes only an empty folder, so the system itself decides whether
        // something is left in it.
        if (at >= 0 && unlinkat(at, it->back().c_str(), AT_REMOVEDIR) == 0) {
            report.Removed.push_back(name);
        } else if (errno == ENOTEMPTY || errno == EEXIST) {
            report.Stayed.push_back(name);
        }
        if (at >= 0) {
            close(at);
        }
    }
    if (unlinkat(root, logName.c_str(), 0) == 0) {
        report.Removed.push_back(folder + "/" + logName);
    } else {
        report.Kept.push_back(folder + "/" + logName + ": " + std::strerror(errno));
    }
    close(root);
    if (rmdir(folder.empty() ? "/" : folder.c_str()) == 0) {
        report.Removed.push_back(folder);
    } else if (errno == ENOTEMPTY || errno == EEXIST) {
        report.Stayed.push_back(folder.empty() ? "/" : folder);
    }
    return report;
}
