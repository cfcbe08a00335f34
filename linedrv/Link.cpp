/*
 * Sends one request at a time over the serial port and picks the reply that belongs to it out of
 * the bytes that come back. Exchange and ExchangeRaw build a frame with a fresh tag; Run clears
 * the line, sends the frame and leaves the waiting to Receive, which matches replies by tag and,
 * for typed requests, by station. The flag unanswered_ carries over between requests and makes Run
 * drain late replies before it sends again.
 */
#include "linedrv/Link.h"

#include <algorithm>
#include <vector>

#include "linedrv/FrameCodec.h"
#include "linedrv/LinkErrors.h"

namespace linedrv {

// With raw set, the first frame with the right tag is taken and the other two fields are not
// looked at.
struct Link::Expectation {
    bool raw = false;
    std::string station;
    int replyLength = 0;  // 0: an acknowledgement
};

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
// Quiet time that ends the draining after an unanswered request, in character times.
constexpr std::size_t kQuietCharacters = 4;
// At 115200 baud and 12 bits a character, four characters last only about 0.4 ms, so this floor
// applies; at 9600 baud their 5 ms stands.
constexpr auto kMinimumQuiet = std::chrono::milliseconds(2);

std::uint32_t HexValue(char c)
{
    return static_cast<std::uint32_t>(c <= '9' ? c - '0' : c - 'A' + 10);
}

}  // namespace

Link::Link(std::unique_ptr<SerialPort> port, const LinkSettings& settings, TagSequence& tags)
    : port_(std::move(port)), settings_(settings), tags_(tags)
{
}

Outcome Link::Exchange(const std::string& station, const std::string& instruction, const std::string& data,
                       int replyLength, std::string& reply)
{
    std::string body = station + instruction;
    // The digit goes in before the sum is formed, so the sum covers it; a wait time of 10 adds
    // 'A'.
    if (settings_.waitTime >= 0)
        body += kHexDigits[settings_.waitTime & 0xF];
    body += data;
    const char tag = tags_.Next();
    return Run(BuildFrame(kEnq, body, true, tag, settings_.trailer), tag, Expectation{false, station, replyLength},
               reply);
}

Outcome Link::ExchangeRaw(char control, const std::string& text, bool appendSum, std::string& reply)
{
    const char tag = tags_.Next();
    return Run(BuildFrame(control, text, appendSum, tag, settings_.trailer), tag, Expectation{true, {}, 0}, reply);
}

void Link::ReleaseTags(const std::string& received)
{
    ReplyScanner scanner;
    std::vector<ReplyFrame> frames;
    for (char byte : received)
        scanner.Feed(byte, frames);
    for (const ReplyFrame& f : frames)
        tags_.Release(f.tag);
}

void Link::DrainLateReplies()
{
    const auto quiet = std::max<SerialPort::Clock::duration>(port_->WireTime(kQuietCharacters), kMinimumQuiet);
    const auto limit = SerialPort::Clock::now() + std::chrono::milliseconds(settings_.timeOutMs);
    std::string received;
    // Each chunk restarts the quiet period, while the limit keeps a line that never falls silent
    // from holding up the request for longer than the time-out.
    while (SerialPort::Clock::now() < limit &&
           port_->ReadSome(received, std::min(SerialPort::Clock::now() + quiet, limit))) {
    }
    ReleaseTags(received);
}

Outcome Link::Run(const std::string& frame, char tag, const Expectation& expect, std::string& reply)
{
    if (unanswered_)
        DrainLateReplies();
    port_->DiscardInput();
    // The time-out starts when the last character should have left: 20 characters of 12 bits at
    // 9600 baud add 25 ms.
    const auto sent = SerialPort::Clock::now() + port_->WireTime(frame.size());
    const auto deadline = sent + std::chrono::milliseconds(settings_.timeOutMs);
    // Set before writing, because even a partly sent request may leave something on the line.
    unanswered_ = true;
    if (!port_->WriteAll(frame, deadline)) {
        tags_.HoldBack(tag);
        return Outcome::Failure(LINEDRV_ERR_SEND);
    }
    return Receive(tag, expect, deadline, reply);
}

Outcome Link::Receive(char tag, const Expectation& expect, SerialPort::Clock::time_point deadline, std::string& reply)
{
    ReplyScanner scanner;
    std::vector<ReplyFrame> frames;
    bool sawGarbage = false;
    bool sawForeign = false;
    std::string received;
    while (port_->ReadSome(received, deadline)) {
        for (char byte : received)
            scanner.Feed(byte, frames);
        // ReadSome appends, so old bytes would be scanned twice; the scanner itself keeps an
        // unfinished frame between chunks.
        received.clear();
        for (const ReplyFrame& f : frames) {
            if (f.kind == ReplyFrame::Kind::Garbage) {
                sawGarbage = true;
                continue;
            }
            if (f.tag != tag) {
                tags_.Release(f.tag);  // a late answer to an earlier request
                continue;
            }
            if (expect.raw) {
                unanswered_ = false;
                reply = f.raw;
                return Outcome::Success();
            }
            if (f.station != expect.station) {
                sawForeign = true;
                continue;
            }
            // From here even a failure counts as answered: the tag is not held back and the next
            // request skips the draining.
            unanswered_ = false;
            switch (f.kind) {
            case ReplyFrame::Kind::Nak:
                // The raw text is NAK, two station characters, then the digit, so 'A' at index 3
                // gives error 10.
                return Outcome::Failure(HexValue(f.raw[3]));
            case ReplyFrame::Kind::Ack:
                return expect.replyLength == 0 ? Outcome::Success() : Outcome::Failure(LINEDRV_ERR_RECEIVE);
            case ReplyFrame::Kind::Data:
                if (!f.sumOk)
                    return Outcome::Failure(LINEDRV_ERR_SUM);
                if (expect.replyLength == 0 || static_cast<int>(f.data.size()) != expect.replyLength)
                    return Outcome::Failure(LINEDRV_ERR_RECEIVE);
                reply = f.data;
                return Outcome::Success();
            case ReplyFrame::Kind::Garbage:
                break;
            }
        }
        frames.clear();
    }
    tags_.HoldBack(tag);
    // A frame with this tag from another station outranks garbage when the error is chosen.
    if (sawForeign)
        return Outcome::Failure(LINEDRV_ERR_NO_NODE);
    return Outcome::Failure(sawGarbage ? LINEDRV_ERR_RECEIVE : LINEDRV_ERR_TIMEOUT);
}

}  // namespace linedrv
