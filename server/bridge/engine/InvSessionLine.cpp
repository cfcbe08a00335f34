// The line operations, the station selection and the request functions of InvSession.
#include <algorithm>
#include <array>

#include "server/bridge/engine/InvSession.h"
#include "server/bridge/engine/LinedrvLink.h"
#include "server/bridge/engine/OperationCall.h"
#include "server/bridge/engine/ToHexField.h"

namespace bridge {

namespace {

constexpr std::array kBaudRates = {300, 600, 1200, 2400, 4800, 9600, 19200};
constexpr std::int32_t kStationCount = 32;
// Added to the station number for every mode except 0, see StationText.
constexpr int kStationOffset = 100;
constexpr int kRawReplySize = 256;

bool IsBaudRate(std::int32_t rate)
{
    for (int allowed : kBaudRates) {
        if (rate == allowed)
            return true;
    }
    return false;
}

// Merges the link's error number into the failure code: error 5 becomes 0x80010005, and error
// 0x101 gives exactly kTimeout. Even error 0 yields a nonzero code, so a failed call cannot look
// like kSuccess.
std::int32_t LinkCode(std::uint32_t error)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(comm::kLinkFailure) | error);
}

}  // namespace

InvSession::InvSession() : InvSession(MakeLinedrvLink(), AccessCodes::FromSettings())
{
}

InvSession::InvSession(std::unique_ptr<LinkDriver> link, AccessCodes codes)
    : link_(std::move(link)), codes_(std::move(codes))
{
}

InvSession::~InvSession() = default;

std::string InvSession::StationText(int mode) const
{
    // The result is dereferenced unchecked, which relies on SetAccess keeping station_ within 0 to
    // 31. The largest number is then 31 + 100 = 131, or 0x83, and still fits two hex digits.
    // Station 5 gives 5 in mode 0 and 105, or 0x69, otherwise.
    return *ToHexField(mode == 0 ? station_ : station_ + kStationOffset, 2);
}

std::int32_t InvSession::ReadCommand(int mode, const std::string& code, const std::string& data, int replyLength,
                                     std::string& reply)
{
    const std::string station = StationText(mode);
    // One character more than the link is told about; the resize below drops it again, so the
    // caller gets exactly replyLength characters. On failure `reply` stays untouched.
    std::string buffer(static_cast<std::size_t>(replyLength) + 1, '\0');
    std::uint32_t error = 0;
    const int ok = link_->Read(handle_, mode, station.c_str(), code.c_str(), data.empty() ? nullptr : data.c_str(),
                               static_cast<std::int32_t>(data.size()), buffer.data(), replyLength, &error);
    if (ok == 0)
        return LinkCode(error);
    buffer.resize(static_cast<std::size_t>(replyLength));
    reply = std::move(buffer);
    return comm::kSuccess;
}

std::optional<HResult> InvSession::Refuse(const OperationCall& call) const
{
    // Pointers come before the line state, so a missing output gives the pointer error even on a
    // closed line. An empty optional means the operation may go on. SetComProtocol and Open do not
    // use this function because they must work while the line is closed.
    if (call.Missing())
        return call.PointerError();
    if (!open_)
        return call.Finish(comm::kNotOpen);
    return std::nullopt;
}

HResult InvSession::ReadReply(const OperationCall& call, int mode, const std::string& code, const std::string& data,
                              int replyLength, const std::function<void(const std::string&)>& fill)
{
    std::string reply;
    // Any nonzero code ends the operation before `fill` runs, so the outputs keep their cleared
    // values. `fill` is called before this function returns, which is why callers can capture
    // their pointers by reference.
    if (const auto result = ReadCommand(mode, code, data, replyLength, reply))
        return call.Finish(result);
    fill(reply);
    return call.Finish(comm::kSuccess);
}

std::int32_t InvSession::WriteCommand(int mode, const std::string& code, const std::string& data)
{
    const std::string station = StationText(mode);
    std::uint32_t error = 0;
    const int ok = link_->Write(handle_, mode, station.c_str(), code.c_str(), data.empty() ? nullptr : data.c_str(),
                                static_cast<std::int32_t>(data.size()), &error);
    return ok == 0 ? LinkCode(error) : comm::kSuccess;
}

HResult InvSession::SetComProtocol(std::int32_t lPort, std::int32_t lBaudRate, std::int32_t lDataBits,
                                   std::int32_t lParity, std::int32_t lStopBits, std::int32_t lWaitTime,
                                   std::int32_t lCrLf, std::int32_t lTimeOut, std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (call.Missing())
        return call.PointerError();
    if (lPort < 1 || lPort > 10)
        return call.Finish(comm::kBadPort);
    if (!IsBaudRate(lBaudRate))
        return call.Finish(comm::kBadBaudRate);
    if (lDataBits < 7 || lDataBits > 8)
        return call.Finish(comm::kBadDataBits);
    if (lParity < 0 || lParity > 2)
        return call.Finish(comm::kBadParity);
    if (lStopBits != 0 && lStopBits != 2)
        return call.Finish(comm::kBadStopBits);
    if (lWaitTime < -1 || lWaitTime > 15)
        return call.Finish(comm::kBadWaitTime);
    if (lCrLf < 0 || lCrLf > 2)
        return call.Finish(comm::kBadCrLf);
    if (lTimeOut <= 0)
        return call.Finish(comm::kBadTimeOut);
    // Reached only when all eight values have passed, so a refused call leaves the earlier
    // settings whole. Nothing goes to the link here: Open reads the settings, and a change made on
    // an open line waits for the next Open.
    settings_ = Settings{lPort, lBaudRate, lDataBits, lParity, lStopBits, lWaitTime, lCrLf, lTimeOut};
    return call.Finish(comm::kSuccess);
}

HResult InvSession::Open(std::int32_t lConnectType, std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (call.Missing())
        return call.PointerError();
    if (open_)
        return call.Finish(comm::kAlreadyOpen);
    if (lConnectType != 0)
        return call.Finish(comm::kBadSelector);
    // The handle goes into a local first, so handle_ changes only when the link has really opened.
    std::uint32_t handle = 0;
    std::uint32_t error = 0;
    const Settings& s = settings_;
    if (link_->Open(s.port, s.baudRate, s.dataBits, s.parity, s.stopBits, s.waitTime, s.crLf, s.timeOut, &handle,
                    &error) == 0) {
        return call.Finish(comm::kBadPort);
    }
    handle_ = handle;
    open_ = true;
    // Each Open starts again at station 0; a caller using another station must repeat SetAccess
    // after reopening.
    station_ = 0;
    return call.Finish(comm::kSuccess);
}

HResult InvSession::Close(std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    std::uint32_t error = 0;
    // The link's answer is dropped on purpose: the object counts as closed either way, and a later
    // Open is not refused with kAlreadyOpen.
    static_cast<void>(link_->Close(handle_, &error));
    open_ = false;
    return call.Finish(comm::kSuccess);
}

HResult InvSession::SetAccess(std::int32_t lAddress, std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    if (lAddress < 0 || lAddress >= kStationCount)
        return call.Finish(comm::kBadStation);
    // Only stored, nothing is sent; StationText puts it into every following ReadCommand and
    // WriteCommand.
    station_ = lAddress;
    return call.Finish(comm::kSuccess);
}

HResult InvSession::GetAccess(std::int32_t* plAddress, std::int32_t* plRet)
{
    OperationCall call(plRet, plAddress);
    if (const auto early = Refuse(call))
        return *early;
    *plAddress = station_;
    return call.Finish(comm::kSuccess);
}

HResult InvSession::ReleaseLevel(int mode, const char* code, const std::string& accessCode, std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    // A code from the settings may have any length; one that is not four characters long ends here
    // without a request.
    if (accessCode.size() != 4)
        return call.Finish(comm::kTextLength);
    return call.Finish(WriteCommand(mode, code, accessCode));
}

HResult InvSession::ReleaseLevel2(std::int32_t* plRet)
{
    return ReleaseLevel(1, "8F5A", codes_.level2, plRet);
}

HResult InvSession::ReleaseLevel3(std::int32_t* plRet)
{
    return ReleaseLevel(2, "8FA5", codes_.level3, plRet);
}

HResult InvSession::CommandData(const std::string* sendData, std::int16_t sControlCode, std::int16_t sSumCode,
                                std::string* receiveData, std::int32_t* plRet)
{
    OperationCall call(plRet, receiveData);
    // Refuse is not used because the call object knows only the outputs; the input text has to be
    // tested by hand, and before the line state, to keep the usual order of results.
    if (call.Missing() || sendData == nullptr)
        return call.PointerError();
    if (!open_)
        return call.Finish(comm::kNotOpen);
    if (sControlCode < 0 || sControlCode > 4 || sSumCode < 0 || sSumCode > 1)
        return call.Finish(comm::kBadSelector);
    std::array<char, kRawReplySize> reply{};
    std::int32_t replyLength = 0;
    std::uint32_t error = 0;
    // Neither station nor mode is passed, so SetAccess has no effect on this request.
    if (link_->CommandData(handle_, sControlCode, sSumCode, sendData->data(),
                           static_cast<std::int32_t>(sendData->size()), reply.data(), &replyLength, &error) == 0) {
        return call.Finish(LinkCode(error));
    }
    // The length reported by the link is limited to 0 to 255 before it is used on the
    // 256-character buffer: 300 becomes 255, and -1 becomes an empty text. Copying by length also
    // keeps zero characters inside the reply.
    const std::int32_t length = std::clamp(replyLength, 0, kRawReplySize - 1);
    receiveData->assign(reply.data(), static_cast<std::size_t>(length));
    return call.Finish(comm::kSuccess);
}

}  // namespace bridge
