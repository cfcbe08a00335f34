// The communication settings: the serial protocol handed to the server when the
// line opens, the retry count of drive requests and the polling interval. The
// drive-link session holds them for the program run.
#pragma once

#include <cstdint>

// The reply time-out the settings dialog offers as its factory value, in ms.
inline constexpr std::int16_t kDefaultTimeOut = 1000;
// The largest reply time-out the settings dialog accepts, in ms.
inline constexpr std::int16_t kMaxTimeOut = 5000;

struct CommSettings {
    std::int16_t Port = 1;          // 1 to 9
    std::int16_t BaudRate = 19200;  // 300 to 19200
    std::int16_t DataLength = 8;    // 7 or 8
    std::int16_t StopBit = 2;       // 0 one stop bit, 2 two stop bits
    std::int16_t Parity = 2;        // 0 none, 1 odd, 2 even
    std::int16_t CheckSum = -1;     // -1 on, 0 off; never passed to the server
    std::int16_t Terminater = 1;    // 0 none, 1 CR, 2 CR+LF
    std::int16_t TimeOut = kDefaultTimeOut;
    std::int16_t RetryCount = 3;    // attempts while a request times out, at least 1
    std::int16_t WaitTimeFlag = 0;  // -1 on, 0 off
    float PollInterval = 1.0f;      // seconds, above 0 up to 60

    bool operator==(const CommSettings&) const = default;
};
