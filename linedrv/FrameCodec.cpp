/*
 * Builds the frames sent on a serial line and splits the received bytes into replies. ReplyScanner
 * takes one byte at a time and keeps the unfinished frame between calls: a control character opens
 * it, and a count of remaining bytes ends it, started at once or, for data, by ETX. Finish then
 * checks the frame and sorts it by its control character. Bytes that fit no frame are also handed
 * out, as raw replies, so line noise stays visible to the caller.
 */
#include "linedrv/FrameCodec.h"

namespace linedrv {

namespace {

// Limits a data frame whose ETX never comes.
constexpr std::size_t kMaxFrame = 300;
constexpr char kHex[] = "0123456789ABCDEF";

bool IsTag(char c)
{
    return c >= 'G' && c <= 'Z';
}
bool IsHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}
bool IsStart(char c)
{
    return c == kStx || c == kAck || c == kNak;
}

}  // namespace

// Keeps the low eight bits of the sum as two capital hex digits: "01" gives 0x30 + 0x31 = 0x61, so
// "61".
std::string SumText(std::string_view chars)
{
    unsigned sum = 0;
    for (char c : chars)
        sum += static_cast<unsigned char>(c);
    return {kHex[(sum >> 4) & 0xF], kHex[sum & 0xF]};
}

// The sum covers the body only, not the control character; a control of 0 is left out.
std::string BuildFrame(char control, std::string_view body, bool appendSum, char tag, int trailer)
{
    std::string frame;
    if (control != 0)
        frame += control;
    frame += body;
    if (appendSum)
        frame += SumText(body);
    frame += tag;
    if (trailer >= 1)
        frame += '\r';
    if (trailer == 2)
        frame += '\n';
    return frame;
}

// Runs from G to Z and round again; a tag outside that range also restarts at G.
char NextTag(char tag)
{
    return (tag < 'G' || tag >= 'Z') ? 'G' : static_cast<char>(tag + 1);
}

void ReplyScanner::Reset()
{
    frame_.clear();
    sawEtx_ = false;
    tailLeft_ = 0;
}

void ReplyScanner::Drop(std::vector<ReplyFrame>& out)
{
    ReplyFrame garbage;
    garbage.raw = frame_;
    out.push_back(std::move(garbage));
    Reset();
}

void ReplyScanner::Feed(char byte, std::vector<ReplyFrame>& out)
{
    if (frame_.empty()) {
        if (byte == '\r' || byte == '\n')
            return;
        if (!IsStart(byte)) {
            frame_ = std::string(1, byte);
            Drop(out);
            return;
        }
        frame_ = std::string(1, byte);
        // ACK is followed by two station digits and the tag, NAK by one more digit before the tag.
        // STX sets no count until its ETX arrives.
        tailLeft_ = byte == kAck ? 3 : byte == kNak ? 4 : 0;
        return;
    }
    if (IsStart(byte) || byte == kEnq || byte == '\r' || byte == '\n') {
        // Drop empties the frame, so this second call takes the branch above and goes no deeper.
        Drop(out);
        Feed(byte, out);
        return;
    }
    frame_ += byte;
    if (frame_[0] == kStx && !sawEtx_) {
        if (byte == kEtx) {
            sawEtx_ = true;
            // Two sum digits and the tag follow ETX.
            tailLeft_ = 3;
        } else if (frame_.size() > kMaxFrame) {
            Drop(out);
        }
        return;
    }
    if (--tailLeft_ == 0)
        Finish(out);
}

void ReplyScanner::Finish(std::vector<ReplyFrame>& out)
{
    ReplyFrame reply;
    const std::string& f = frame_;
    reply.tag = f.back();
    reply.raw = f.substr(0, f.size() - 1);
    reply.station = f.substr(1, 2);
    // Hex digits here also prove that ETX lies at position 3 or later, so the data length below
    // cannot wrap below zero.
    const bool stationOk = IsHex(f[1]) && IsHex(f[2]);
    if (!stationOk || !IsTag(reply.tag)) {
        Drop(out);
        return;
    }
    if (f[0] == kAck) {
        reply.kind = ReplyFrame::Kind::Ack;
    } else if (f[0] == kNak) {
        if (!IsHex(f[3])) {
            Drop(out);
            return;
        }
        reply.kind = ReplyFrame::Kind::Nak;
    } else {
        // ETX stands before the last three bytes. A wrong sum does not drop the frame; it is
        // delivered with sumOk false.
        const std::size_t etx = f.size() - 4;
        reply.kind = ReplyFrame::Kind::Data;
        reply.data = f.substr(3, etx - 3);
        reply.sumOk = f.compare(etx + 1, 2, SumText(std::string_view(f).substr(1, etx - 1))) == 0;
    }
    out.push_back(std::move(reply));
    Reset();
}

}  // namespace linedrv
