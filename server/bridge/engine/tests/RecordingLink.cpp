/*
 * Takes the place of a real link: it notes the arguments of a call in the list of calls and then
 * answers without touching a port. Read, Write and CommandData take their results from a queue of
 * scripted answers, one for each call and in order, while Open follows a switch and Close succeeds
 * every time. Calls are noted before the result is decided, so failed ones appear in the list too.
 */
#include "server/bridge/engine/tests/RecordingLink.h"

#include <algorithm>
#include <cstring>

namespace bridge::testing {

// With an empty script the call succeeds with twelve '0' characters, so a test that looks only at
// requests needs no answers.
ScriptedAnswer RecordingLink::Next()
{
    if (answers.empty())
        return ScriptedAnswer{true, std::string(12, '0'), 0};
    // Copied before the pop, which destroys the element at the front.
    ScriptedAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

// Uses up no scripted answer.
int RecordingLink::Open(std::int32_t port, std::int32_t baudRate, std::int32_t dataBits, std::int32_t parity,
                        std::int32_t stopBits, std::int32_t waitTime, std::int32_t trailer, std::int32_t timeOutMs,
                        std::uint32_t* handle, std::uint32_t* error)
{
    RecordedCall call;
    call.function = "Open";
    call.openArguments = {port, baudRate, dataBits, parity, stopBits, waitTime, trailer, timeOutMs};
    calls.push_back(call);
    *handle = 7;
    *error = openSucceeds ? 0 : 0x7D7;
    return openSucceeds ? 1 : 0;
}

int RecordingLink::Close(std::uint32_t, std::uint32_t* error)
{
    RecordedCall call;
    call.function = "Close";
    calls.push_back(call);
    *error = 0;
    return 1;
}

int RecordingLink::Read(std::uint32_t, std::int32_t mode, const char* station, const char* code, const char* data,
                        std::int32_t dataLength, char* reply, std::int32_t replyLength, std::uint32_t* error)
{
    RecordedCall call;
    call.function = "Read";
    call.mode = mode;
    call.station = station;
    call.code = code;
    // Kept apart from the text, because a null pointer and an empty text both leave call.data
    // empty.
    call.dataIsNull = data == nullptr;
    if (data != nullptr)
        call.data.assign(data, static_cast<std::size_t>(dataLength));
    call.replyLength = replyLength;
    calls.push_back(call);
    const ScriptedAnswer answer = Next();
    *error = answer.error;
    // On failure the reply buffer stays as the caller left it.
    if (!answer.ok)
        return 0;
    std::string text = answer.reply;
    // Brings the text to exactly the length asked for: "41" with a length of 4 becomes "4100", and
    // longer text is cut. No terminator is added.
    text.resize(static_cast<std::size_t>(replyLength), '0');
    std::memcpy(reply, text.data(), text.size());
    return 1;
}

int RecordingLink::Write(std::uint32_t, std::int32_t mode, const char* station, const char* code, const char* data,
                         std::int32_t dataLength, std::uint32_t* error)
{
    RecordedCall call;
    call.function = "Write";
    call.mode = mode;
    call.station = station;
    call.code = code;
    call.dataIsNull = data == nullptr;
    if (data != nullptr)
        call.data.assign(data, static_cast<std::size_t>(dataLength));
    calls.push_back(call);
    // Only the success flag and error number count here; a scripted reply text is dropped.
    const ScriptedAnswer answer = Next();
    *error = answer.error;
    return answer.ok ? 1 : 0;
}

int RecordingLink::CommandData(std::uint32_t, std::int32_t controlCode, std::int32_t sumCode, const char* send,
                               std::int32_t sendLength, char* reply, std::int32_t* replyLength, std::uint32_t* error)
{
    RecordedCall call;
    call.function = "CommandData";
    call.controlCode = controlCode;
    call.sumCode = sumCode;
    call.data.assign(send, static_cast<std::size_t>(sendLength));
    calls.push_back(call);
    const ScriptedAnswer answer = Next();
    *error = answer.error;
    if (!answer.ok)
        return 0;
    // Unlike Read, this does not pad: the text goes out as scripted, up to 255 characters, and its
    // real length is reported. The caller's buffer must have room for that.
    const std::size_t length = std::min<std::size_t>(answer.reply.size(), 255);
    std::memcpy(reply, answer.reply.data(), length);
    *replyLength = static_cast<std::int32_t>(length);
    return 1;
}

}  // namespace bridge::testing
