/*
 * Passes each call of the link boundary to the matching Linedrv function with the arguments in the
 * same order, and returns what that function returns. The class has no fields, so the line is
 * known only by the handle that Open writes for its caller, who must keep it and give it to the
 * later calls. Other code reaches the class only through the factory below, as a LinkDriver.
 */
#include "server/bridge/engine/LinedrvLink.h"

#include "linedrv/linedrv.h"

namespace bridge {

namespace {

class LinedrvLink final : public LinkDriver {
public:
    int Open(std::int32_t port, std::int32_t baudRate, std::int32_t dataBits, std::int32_t parity,
             std::int32_t stopBits, std::int32_t waitTime, std::int32_t trailer, std::int32_t timeOutMs,
             std::uint32_t* handle, std::uint32_t* error) override
    {
        return InvOpen(port, baudRate, dataBits, parity, stopBits, waitTime, trailer, timeOutMs, handle, error);
    }
    int Close(std::uint32_t handle, std::uint32_t* error) override { return InvClose(handle, error); }
    int Read(std::uint32_t handle, std::int32_t mode, const char* station, const char* code, const char* data,
             std::int32_t dataLength, char* reply, std::int32_t replyLength, std::uint32_t* error) override
    {
        return InvRead(handle, mode, station, code, data, dataLength, reply, replyLength, error);
    }
    int Write(std::uint32_t handle, std::int32_t mode, const char* station, const char* code, const char* data,
              std::int32_t dataLength, std::uint32_t* error) override
    {
        return InvWrite(handle, mode, station, code, data, dataLength, error);
    }
    int CommandData(std::uint32_t handle, std::int32_t controlCode, std::int32_t sumCode, const char* send,
                    std::int32_t sendLength, char* reply, std::int32_t* replyLength, std::uint32_t* error) override
    {
        // replyLength is a pointer here, unlike the plain length in Read, so the reply's length
        // can come back through it.
        return InvCommandData(handle, controlCode, sumCode, send, sendLength, reply, replyLength, error);
    }
};

}  // namespace

std::unique_ptr<LinkDriver> MakeLinedrvLink()
{
    return std::make_unique<LinedrvLink>();
}

}  // namespace bridge
