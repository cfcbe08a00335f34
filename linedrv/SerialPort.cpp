/*
 * Opens a terminal device in raw, non-blocking mode and moves bytes through it against deadlines.
 * Open locks the device and sets the line before it makes the object, which then owns the
 * descriptor until its destructor closes it. WriteAll and ReadSome try the system call first and
 * poll only when nothing moved, working out the wait afresh from the deadline on each pass.
 */
#include "linedrv/SerialPort.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace linedrv {

namespace {

struct Speed {
    std::int32_t rate;
    speed_t code;
};

constexpr Speed kSpeeds[] = {{300, B300},   {600, B600},     {1200, B1200},   {2400, B2400},   {4800, B4800},
                             {9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}};

// Only rates in the table can be set: 9600 gives B9600, while 14400 is not found and makes Open
// return null.
bool SpeedCode(std::int32_t rate, speed_t& code)
{
    for (const Speed& s : kSpeeds) {
        if (s.rate == rate) {
            code = s.code;
            return true;
        }
    }
    return false;
}

// A pseudo-terminal keeps no parity, so setting the line reports a failure;
// such a line is usable when its character size and speed were taken.
bool TakesSizeAndSpeed(int fd, const termios& wanted)
{
    termios now{};
    return ::tcgetattr(fd, &now) == 0 && (now.c_cflag & CSIZE) == (wanted.c_cflag & CSIZE) &&
           ::cfgetospeed(&now) == ::cfgetospeed(&wanted);
}

// Rounds up, so 0.3 ms left still waits 1 ms instead of spinning; callers take 0 to mean that the
// deadline has passed.
int MillisecondsUntil(SerialPort::Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SerialPort::Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

}  // namespace

std::string SerialPort::DeviceOfPort(int port)
{
    const std::string variable = "KELDARE_PORT" + std::to_string(port);
    // A variable that is set but empty counts as not set.
    if (const char* device = std::getenv(variable.c_str()); device != nullptr && *device != '\0')
        return device;
    return "/dev/ttyS" + std::to_string(port - 1);
}

std::unique_ptr<SerialPort> SerialPort::Open(const std::string& device, const LineSettings& settings)
{
    speed_t speed{};
    if (!SpeedCode(settings.baudRate, speed))
        return nullptr;
    // O_NONBLOCK keeps open from waiting for a carrier and lets reads and writes return at once,
    // which the deadlines rely on. O_NOCTTY keeps the line from becoming the controlling terminal.
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    // One program per port: an advisory lock that every copy of this library
    // takes, and the terminal's own exclusive mode against other programs.
    termios tio{};
    // The lock comes first, so an opener that loses it leaves the holder's line settings alone. A
    // flock belongs to the open file, so a second open within this process is refused too.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::tcgetattr(fd, &tio) != 0 || ::ioctl(fd, TIOCEXCL) != 0) {
        ::close(fd);
        return nullptr;
    }
    ::cfmakeraw(&tio);
    // The settings read from the device may hold an earlier user's format, so these bits are
    // cleared before the wanted ones are added.
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    tio.c_cflag |= static_cast<tcflag_t>((settings.dataBits == 7 ? CS7 : CS8) | CLOCAL | CREAD);
    if (settings.parity != 0)
        tio.c_cflag |= PARENB;
    if (settings.parity == 1)
        tio.c_cflag |= PARODD;
    if (settings.stopBits == 2)
        tio.c_cflag |= CSTOPB;
    // With both at 0 a read without input returns at once, and ReadSome takes a result of 0 as
    // nothing yet.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);
    if (::tcsetattr(fd, TCSANOW, &tio) != 0 && !TakesSizeAndSpeed(fd, tio)) {
        ::ioctl(fd, TIOCNXCL);
        ::close(fd);
        return nullptr;
    }
    ::tcflush(fd, TCIOFLUSH);
    return std::unique_ptr<SerialPort>(new SerialPort(fd, settings));
}

SerialPort::~SerialPort()
{
    // The exclusive mode stays with the terminal while its other end is open.
    ::ioctl(fd_, TIOCNXCL);
    ::close(fd_);
}

void SerialPort::DiscardInput()
{
    ::tcflush(fd_, TCIFLUSH);
    // Reads on after the flush until nothing is waiting, so bytes the flush did not take are
    // dropped as well.
    char buffer[256];
    while (::read(fd_, buffer, sizeof buffer) > 0) {
    }
}

// A write may take only part of the frame, so the loop goes on from done. On false, the front of
// the frame may already be on the line.
bool SerialPort::WriteAll(const std::string& bytes, Clock::time_point deadline)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        pollfd p{fd_, POLLOUT, 0};
        const int wait = MillisecondsUntil(deadline);
        if (wait == 0 || (::poll(&p, 1, wait) < 0 && errno != EINTR))
            return false;
    }
    return true;
}

bool SerialPort::ReadSome(std::string& into, Clock::time_point deadline)
{
    for (;;) {
        char buffer[256];
        // Reading comes before the deadline check, so bytes already waiting are delivered even
        // when the deadline has passed.
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, static_cast<std::size_t>(n));
            return true;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        const int wait = MillisecondsUntil(deadline);
        if (wait == 0)
            return false;
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, wait) < 0 && errno != EINTR)
            return false;
        // After a hang-up poll returns at once, so looping on would keep the processor busy; input
        // still queued is read first.
        if ((p.revents & POLLIN) == 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
            // Nobody on the other end: the line stays silent until the deadline.
            ::poll(nullptr, 0, MillisecondsUntil(deadline));
            return false;
        }
    }
}

SerialPort::Clock::duration SerialPort::WireTime(std::size_t count) const
{
    // One start bit, the data bits, a parity bit if used, and the stop bits: 8 data bits, even
    // parity and two stop bits make 12. Twenty such characters at 19200 baud take 12500
    // microseconds.
    const int bits = 1 + settings_.dataBits + (settings_.parity != 0 ? 1 : 0) + (settings_.stopBits == 2 ? 2 : 1);
    const auto micros = static_cast<std::int64_t>(count) * bits * 1'000'000 / settings_.baudRate;
    return std::chrono::microseconds(micros);
}

}  // namespace linedrv
