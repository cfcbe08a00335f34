// The boundary between the communication engine and the serial-link library:
// the five Linedrv calls as one interface, so that tests can stand in for the link.
#pragma once

#include <cstdint>

namespace bridge {

// Each call returns non-zero for success and leaves a 32-bit error number in
// `error` (see linedrv/linedrv.h for the meaning of every argument).
class LinkDriver {
public:
    virtual ~LinkDriver() = default;

    virtual int Open(std::int32_t port, std::int32_t baudRate, std::int32_t dataBits, std::int32_t parity,
                     std::int32_t stopBits, std::int32_t waitTime, std::int32_t trailer, std::int32_t timeOutMs,
                     std::uint32_t* handle, std::uint32_t* error) = 0;
    virtual int Close(std::uint32_t handle, std::uint32_t* error) = 0;
    virtual int Read(std::uint32_t handle, std::int32_t mode, const char* station, const char* code, const char* data,
                     std::int32_t dataLength, char* reply, std::int32_t replyLength, std::uint32_t* error) = 0;
    virtual int Write(std::uint32_t handle, std::int32_t mode, const char* station, const char* code, const char* data,
                      std::int32_t dataLength, std::uint32_t* error) = 0;
    // `reply` has room for 256 bytes; at most 255 are used.
    virtual int CommandData(std::uint32_t handle, std::int32_t controlCode, std::int32_t sumCode, const char* send,
                            std::int32_t sendLength, char* reply, std::int32_t* replyLength, std::uint32_t* error) = 0;
};

}  // namespace bridge
