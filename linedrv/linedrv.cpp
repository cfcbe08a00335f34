// The five exported functions: argument checks, the table of open links, and
// the hand-over to Link.
#include "linedrv/linedrv.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "linedrv/FrameCodec.h"
#include "linedrv/Link.h"

namespace {

constexpr int kMaxText = 250;

// The open links of the process by handle, and the handle given out last.
struct LinkTable {
    // Guards the map and LastHandle only, not the links. Find returns a plain pointer that is used
    // after the lock is released, so InvClose must not overlap another call on the same handle.
    std::mutex Mutex;
    std::map<std::uint32_t, std::unique_ptr<linedrv::Link>> Links;
    std::uint32_t LastHandle = 0;
};

LinkTable& OpenLinks()
{
    static LinkTable table;
    return table;
}

linedrv::Link* Find(std::uint32_t handle)
{
    LinkTable& t = OpenLinks();
    std::lock_guard lock(t.Mutex);
    const auto it = t.Links.find(handle);
    return it == t.Links.end() ? nullptr : it->second.get();
}

// Returns 0 so that an exported function can return the call directly. It accepts a null error
// pointer, because InvOpen and InvClose may pass one on.
int Fail(std::uint32_t* error, std::uint32_t number)
{
    if (error != nullptr)
        *error = number;
    return 0;
}

// Needs a non-null error pointer. A refusal with digit 0 stores 0 and still returns 0, so only the
// return value tells it from success.
int Done(std::uint32_t* error, linedrv::Outcome outcome)
{
    *error = outcome.error;
    return outcome.ok ? 1 : 0;
}

bool IsHexText(const char* text, std::size_t length)
{
    // The length must match exactly, and lower case is refused: "1F" passes for length 2, "1f" and
    // "01F" do not.
    if (text == nullptr || std::strlen(text) != length)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

// Station text and instruction code must fit the mode: the short form (mode 0)
// takes stations 00..1F and two-character codes, the others 64..83 and four.
bool RequestFitsMode(std::int32_t mode, const char* station, const char* code)
{
    if (mode < 0 || mode > 3 || !IsHexText(station, 2))
        return false;
    // Both characters are known to be hex digits here, so the conversion cannot fail. "1F" is 31
    // and fits mode 0 only; "64" is 100 and fits the other modes only; "20" and "FF" fit none.
    const long value = std::strtol(station, nullptr, 16);
    if (mode == 0)
        return value <= 0x1F && IsHexText(code, 2);
    return value >= 0x64 && value <= 0x83 && IsHexText(code, 4);
}

bool DataFits(const char* data, std::int32_t length)
{
    // The range check also makes the later casts of the length to size_t harmless, since a
    // negative length never reaches them.
    return length >= 0 && length <= kMaxText && (length == 0 || data != nullptr);
}

}  // namespace

extern "C" {

int InvOpen(int32_t port, int32_t baudRate, int32_t dataBits, int32_t parity, int32_t stopBits, int32_t waitTime,
            int32_t trailer, int32_t timeOutMs, uint32_t* handle, uint32_t* error)
{
    if (handle == nullptr || error == nullptr)
        return Fail(error, LINEDRV_ERR_ARGUMENT);
    *handle = 0;
    // The baud rate is not checked here: one that SerialPort does not know makes Open return null
    // and is reported as LINEDRV_ERR_NO_CONNECT.
    if (port < 1 || port > 10 || (dataBits != 7 && dataBits != 8) || parity < 0 || parity > 2 ||
        (stopBits != 0 && stopBits != 2) || waitTime < -1 || waitTime > 15 || trailer < 0 || trailer > 2 ||
        timeOutMs <= 0) {
        return Fail(error, LINEDRV_ERR_ARGUMENT);
    }
    const linedrv::LineSettings line{baudRate, dataBits, parity, stopBits};
    // The device is opened before the table is locked, so a slow open does not hold up calls on
    // other links.
    auto serial = linedrv::SerialPort::Open(linedrv::SerialPort::DeviceOfPort(port), line);
    if (!serial)
        return Fail(error, LINEDRV_ERR_NO_CONNECT);
    LinkTable& t = OpenLinks();
    std::lock_guard lock(t.Mutex);
    // Skips 0, which *handle holds after a failure, and, once the counter has wrapped around,
    // handles that are still open.
    do {
        ++t.LastHandle;
    } while (t.LastHandle == 0 || t.Links.count(t.LastHandle) != 0);
    t.Links[t.LastHandle] =
        std::make_unique<linedrv::Link>(std::move(serial), linedrv::LinkSettings{line, waitTime, trailer, timeOutMs},
                                        linedrv::TagSequence::OfPort(port));
    *handle = t.LastHandle;
    return Done(error, linedrv::Outcome::Success());
}

int InvClose(uint32_t handle, uint32_t* error)
{
    // Declared outside the locked block, so the link is destroyed and its port closed after the
    // table lock is released, but before the caller gets the result.
    std::unique_ptr<linedrv::Link> link;
    {
        LinkTable& t = OpenLinks();
        std::lock_guard lock(t.Mutex);
        const auto it = t.Links.find(handle);
        if (it == t.Links.end())
            return Fail(error, LINEDRV_ERR_ARGUMENT);
        link = std::move(it->second);
        t.Links.erase(it);
    }
    return error == nullptr ? 1 : Done(error, linedrv::Outcome::Success());
}

int InvRead(uint32_t handle, int32_t mode, const char* station, const char* code, const char* data, int32_t dataLength,
            char* reply, int32_t replyLength, uint32_t* error)
{
    if (error == nullptr)
        return 0;
    linedrv::Link* link = Find(handle);
    if (link == nullptr || reply == nullptr || replyLength < 1 || replyLength > kMaxText ||
        !RequestFitsMode(mode, station, code) || !DataFits(data, dataLength)) {
        return Fail(error, LINEDRV_ERR_ARGUMENT);
    }
    std::string answer;
    // An empty text stands in for null data, which DataFits lets through only with length 0. The
    // explicit length lets the data contain zero bytes.
    const linedrv::Outcome result =
        link->Exchange(station, code, std::string(data == nullptr ? "" : data, static_cast<std::size_t>(dataLength)),
                       replyLength, answer);
    // Exchange succeeds only when the answer has exactly replyLength characters, so the copy fits
    // the caller's buffer.
    if (result.ok)
        std::memcpy(reply, answer.data(), answer.size());
    return Done(error, result);
}

int InvWrite(uint32_t handle, int32_t mode, const char* station, const char* code, const char* data, int32_t dataLength,
             uint32_t* error)
{
    if (error == nullptr)
        return 0;
    linedrv::Link* link = Find(handle);
    if (link == nullptr || !RequestFitsMode(mode, station, code) || !DataFits(data, dataLength)) {
        return Fail(error, LINEDRV_ERR_ARGUMENT);
    }
    // A reply length of 0 makes the link accept only an acknowledgement, so nothing is stored
    // here.
    std::string unused;
    return Done(error, link->Exchange(station, code,
                                      std::string(data == nullptr ? "" : data, static_cast<std::size_t>(dataLength)), 0,
                                      unused));
}

int InvCommandData(uint32_t handle, int32_t controlCode, int32_t sumCode, const char* send, int32_t sendLength,
                   char* reply, int32_t* replyLength, uint32_t* error)
{
    // Indexed by controlCode, so the order is part of the interface; the last entry, 0, makes
    // BuildFrame leave the control character out.
    static constexpr char kControls[] = {linedrv::kEnq, linedrv::kAck, linedrv::kNak, linedrv::kStx, 0};
    if (error == nullptr)
        return 0;
    // Cleared before the other checks, so a failed call leaves a length of 0.
    if (replyLength != nullptr)
        *replyLength = 0;
    linedrv::Link* link = Find(handle);
    if (link == nullptr || reply == nullptr || replyLength == nullptr || controlCode < 0 || controlCode > 4 ||
        sumCode < 0 || sumCode > 1 || !DataFits(send, sendLength)) {
        return Fail(error, LINEDRV_ERR_ARGUMENT);
    }
    std::string answer;
    const linedrv::Outcome result = link->ExchangeRaw(
        kControls[controlCode], std::string(send == nullptr ? "" : send, static_cast<std::size_t>(sendLength)),
        sumCode == 0, answer);
    if (result.ok) {
        // The cap leaves room for the terminator: a reply of 300 characters is cut to 255, and the
        // zero goes into the last of the 256 bytes.
        const std::size_t length = std::min<std::size_t>(answer.size(), 255);
        std::memcpy(reply, answer.data(), length);
        reply[length] = '\0';
        *replyLength = static_cast<int32_t>(length);
    }
    return Done(error, result);
}

}  // extern "C"
