/*
 * Finds the program folder by reading the /proc/self/exe link, or takes the current directory when
 * that fails.
 */
#include "platform/ProgramDir.h"

#include <filesystem>

namespace platform {

std::string ExecutableDir()
{
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return std::filesystem::current_path().string();
    }
    return exe.parent_path().string();
}

}  // namespace platform
