// One open serial device: raw termios set-up, writing a whole frame, and reading
// whatever arrives up to a deadline.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace linedrv {

struct LineSettings {
    std::int32_t baudRate = 19200;
    std::int32_t dataBits = 8;
    std::int32_t parity = 2;    // 0 none, 1 odd, 2 even
    std::int32_t stopBits = 2;  // 0 one, 2 two
};

class SerialPort {
public:
    using Clock = std::chrono::steady_clock;

    // The device of port n: $KELDARE_PORTn, else /dev/ttyS(n-1).
    [[nodiscard]] static std::string DeviceOfPort(int port);
    // Opens the device for this program alone (an advisory lock and the terminal's
    // exclusive mode). Null when it cannot be opened, is in use or cannot be set up.
    [[nodiscard]] static std::unique_ptr<SerialPort> Open(const std::string& device, const LineSettings& settings);

    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Throws away everything received and not read yet.
    void DiscardInput();
    [[nodiscard]] bool WriteAll(const std::string& bytes, Clock::time_point deadline);
    // Appends what arrives until at least one byte came or the deadline passed;
    // false when the deadline passed (or the device failed) with nothing read.
    [[nodiscard]] bool ReadSome(std::string& into, Clock::time_point deadline);

    // Time the line needs for `count` characters at the set-up speed and format.
    [[nodiscard]] Clock::duration WireTime(std::size_t count) const;

private:
    SerialPort(int fd, const LineSettings& settings) : fd_(fd), settings_(settings) {}

    int fd_;
    LineSettings settings_;
};

}  // namespace linedrv
