/*
 * Checks that a folder is the user's alone, makes such a folder among the temporary files, and
 * works out the configuration path. PrivateTempFolder creates first and then asks
 * PrivateFolderProblem, so a folder already there meets the same tests as a new one.
 */
#include "platform/UserFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace platform {

std::string PrivateFolderProblem(const std::string& path)
{
    struct stat st {};
    // lstat examines the link itself; stat would follow it, and the link test below could never
    // succeed.
    if (::lstat(path.c_str(), &st) != 0)
        return path + " cannot be examined: " + std::strerror(errno);
    if (S_ISLNK(st.st_mode))
        return path + " is a symbolic link, not a folder of its own";
    if (!S_ISDIR(st.st_mode))
        return path + " is not a folder";
    if (st.st_uid != ::geteuid())
        return path + " belongs to user " + std::to_string(st.st_uid) + ", not to this user (" +
               std::to_string(::geteuid()) + ")";
    // The mask also covers the setuid, setgid and sticky bits, so 01700 is refused just as 0755
    // is.
    if ((st.st_mode & 07777) != 0700) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        return path + " has mode " + mode + ", not 0700";
    }
    return {};
}

std::string PrivateTempFolder(const std::string& name, std::string& problem)
{
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error) {
        problem = "no temporary folder: " + error.message();
        return {};
    }
    const std::string path = (temp / (name + "-" + std::to_string(::geteuid()))).string();
    // EEXIST is no failure here, because the check below decides whether the existing entry is
    // acceptable.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        problem = path + " cannot be made: " + std::strerror(errno);
        return {};
    }
    problem = PrivateFolderProblem(path);
    return problem.empty() ? path : std::string();
}

std::string UserConfigFolder(const std::string& program)
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') {
        return (std::filesystem::path(config) / program).string();
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return (std::filesystem::path(home) / ".config" / program).string();
    }
    return {};
}

}  // namespace platform
