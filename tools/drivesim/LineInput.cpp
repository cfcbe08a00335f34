/*
 * Gathers what one read delivers, hands on the complete lines without their newline, and keeps an
 * unfinished tail for the next call.
 */
#include "tools/drivesim/LineInput.h"

#include <unistd.h>

#include <cerrno>

namespace drivesim {

bool LineInput::Read(std::vector<std::string>& lines)
{
    char buffer[512];
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n == 0)
        return false;
    // These two errors mean no data yet, so the descriptor stays in use.
    if (n < 0)
        return errno == EAGAIN || errno == EINTR;
    pending_.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
        lines.push_back(pending_.substr(0, end));
        pending_.erase(0, end + 1);
    }
    return true;
}

}  // namespace drivesim
