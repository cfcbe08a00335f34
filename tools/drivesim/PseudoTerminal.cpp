/*
 * Opens both ends of a pseudo-terminal, sets it to pass bytes unchanged, and holds both ends until
 * destruction; a failed step closes the master again.
 */
#include "tools/drivesim/PseudoTerminal.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace drivesim {

std::unique_ptr<PseudoTerminal> PseudoTerminal::Open()
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0)
        return nullptr;
    // The slave can be opened only after these two steps.
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        ::close(master);
        return nullptr;
    }
    char name[128] = {};
    if (::ptsname_r(master, name, sizeof name) != 0) {
        ::close(master);
        return nullptr;
    }
    const int slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) {
        ::close(master);
        return nullptr;
    }
    // Raw mode turns off echo, line editing and newline translation, which would alter the
    // traffic.
    termios tio{};
    ::tcgetattr(slave, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(slave, TCSANOW, &tio);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    return std::unique_ptr<PseudoTerminal>(new PseudoTerminal(master, slave, name));
}

PseudoTerminal::~PseudoTerminal()
{
    ::close(slave_);
    ::close(master_);
}

}  // namespace drivesim
