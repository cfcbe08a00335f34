// A stand-in for the serial link that records every request and answers from a script.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "server/bridge/engine/LinkDriver.h"

namespace bridge::testing {

struct RecordedCall {
    std::string function;  // "Open", "Close", "Read", "Write", "CommandData"
    std::int32_t mode = -1;
    std::string station;
    std::string code;
    std::string data;
    bool dataIsNull = false;
    std::int32_t replyLength = 0;
    std::int32_t controlCode = -1;
    std::int32_t sumCode = -1;
    std::vector<std::int32_t> openArguments;
};

// What the next call answers: success with a reply text, or an error number.
struct ScriptedAnswer {
    bool ok = true;
    std::string reply;
    std::uint32_t error = 0;
};

class RecordingLink final : public LinkDriver {
public:
    std::vector<RecordedCall> calls;
    std::deque<ScriptedAnswer> answers;  // consumed by Read, Write and CommandData
    bool openSucceeds = true;

    int Open(std::int32_t port, std::int32_t baudRate, std::int32_t dataBits, std::int32_t parity,
             std::int32_t stopBits, std::int32_t waitTime, std::int32_t trailer, std::int32_t timeOutMs,
             std::uint32_t* handle, std::uint32_t* error) override;
    int Close(std::uint32_t handle, std::uint32_t* error) override;
    int Read(std::uint32_t handle, std::int32_t mode, const char* station, const char* code, const char* data,
             std::int32_t dataLength, char* reply, std::int32_t replyLength, std::uint32_t* error) override;
    int Write(std::uint32_t handle, std::int32_t mode, const char* station, const char* code, const char* data,
              std::int32_t dataLength, std::uint32_t* error) override;
    int CommandData(std::uint32_t handle, std::int32_t controlCode, std::int32_t sumCode, const char* send,
                    std::int32_t sendLength, char* reply, std::int32_t* replyLength, std::uint32_t* error) override;

private:
    ScriptedAnswer Next();
};

}  // namespace bridge::testing
