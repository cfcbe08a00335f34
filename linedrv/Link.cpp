#include "linedrv/Link.h"

#include <vector>

#include "linedrv/FrameCodec.h"
#include "linedrv/linedrv.h"

namespace linedrv {

struct Link::Expectation {
    bool raw = false;
    std::string station;
    int replyLength = 0;  // 0: an acknowledgement
};

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

int HexValue(char c)
{
    return c <= '9' ? c - '0' : c - 'A' + 10;
}

}  // namespace

Link::Link(std::unique_ptr<SerialPort> port, const LinkSettings& settings) : port_(std::move(port)), settings_(settings)
{
}

std::uint32_t Link::Exchange(const std::string& station, const std::string& instruction, const std::string& data,
                             int replyLength, std::string& reply)
{
    std::string body = station + instruction;
    if (settings_.waitTime >= 0)
        body += kHexDigits[settings_.waitTime & 0xF];
    body += data;
    tag_ = NextTag(tag_);
    return Run(BuildFrame(kEnq, body, true, tag_, settings_.trailer), Expectation{false, station, replyLength}, reply);
}

std::uint32_t Link::ExchangeRaw(char control, const std::string& text, bool appendSum, std::string& reply)
{
    tag_ = NextTag(tag_);
    return Run(BuildFrame(control, text, appendSum, tag_, settings_.trailer), Expectation{true, {}, 0}, reply);
}

std::uint32_t Link::Run(const std::string& frame, const Expectation& expect, std::string& reply)
{
    port_->DiscardInput();
    const auto sent = SerialPort::Clock::now() + port_->WireTime(frame.size());
    const auto deadline = sent + std::chrono::milliseconds(settings_.timeOutMs);
    if (!port_->WriteAll(frame, deadline))
        return LINEDRV_ERR_SEND;

    ReplyScanner scanner;
    std::vector<ReplyFrame> frames;
    bool sawGarbage = false;
    bool sawForeign = false;
    std::string received;
    while (port_->ReadSome(received, deadline)) {
        for (char byte : received)
            scanner.Feed(byte, frames);
        received.clear();
        for (const ReplyFrame& f : frames) {
            if (f.kind == ReplyFrame::Kind::Garbage) {
                sawGarbage = true;
                continue;
            }
            if (f.tag != tag_)
                continue;  // a late answer to an earlier request
            if (expect.raw) {
                reply = f.raw;
                return 0;
            }
            if (f.station != expect.station) {
                sawForeign = true;
                continue;
            }
            switch (f.kind) {
            case ReplyFrame::Kind::Nak:
                return static_cast<std::uint32_t>(HexValue(f.raw[3]));
            case ReplyFrame::Kind::Ack:
                return expect.replyLength == 0 ? 0 : LINEDRV_ERR_RECEIVE;
            case ReplyFrame::Kind::Data:
                if (!f.sumOk)
                    return LINEDRV_ERR_SUM;
                if (expect.replyLength == 0 || static_cast<int>(f.data.size()) != expect.replyLength) {
                    return LINEDRV_ERR_RECEIVE;
                }
                reply = f.data;
                return 0;
            case ReplyFrame::Kind::Garbage:
                break;
            }
        }
        frames.clear();
    }
    if (sawForeign)
        return LINEDRV_ERR_NO_NODE;
    return sawGarbage ? LINEDRV_ERR_RECEIVE : LINEDRV_ERR_TIMEOUT;
}

}  // namespace linedrv
