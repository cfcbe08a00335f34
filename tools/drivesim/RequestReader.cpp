/*
 * Collects the characters after an ENQ in frame_ until a CR or a tag letter ends the request, then
 * splits off the sum and decodes the fields. The state lives on between Feed calls, so a request
 * may arrive in several reads. A request with a wrong sum or unclear fields is still handed out,
 * with sumOk or wellFormed false, and the receiver decides how to answer it.
 */
#include "tools/drivesim/RequestReader.h"

#include <cstdlib>

namespace drivesim {

namespace {

constexpr char kEnq = 0x05;
// A frame that grows past this is given up, and what follows is ignored until the next ENQ, so a
// lost ending cannot make frame_ grow without end.
constexpr std::size_t kMaxRequest = 300;

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}
// Tags start at G because A to F could just as well be sum digits.
bool IsTagLetter(char c)
{
    return c >= 'G' && c <= 'Z';
}

int HexNumber(const std::string& text)
{
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 16));
}

}  // namespace

std::string CharSum(const std::string& text)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    unsigned total = 0;
    // Unsigned characters keep bytes above 7F from counting as negative. The text 01 adds 30 and
    // 31 to 61, which gives the sum digits 61.
    for (unsigned char c : text)
        total += c;
    return {kDigits[(total >> 4) & 0xF], kDigits[total & 0xF]};
}

Request DecodeBody(const std::string& body)
{
    Request request;
    // Four characters are the station and the shortest instruction. Each early return leaves
    // wellFormed false and keeps the fields decoded so far.
    if (body.size() < 4 || !IsHexDigit(body[0]) || !IsHexDigit(body[1]))
        return request;
    request.stationText = body.substr(0, 2);
    const int value = HexNumber(request.stationText);
    std::size_t codeLength = 0;
    if (value <= 0x1F) {
        request.shortForm = true;
        request.station = value;
        codeLength = 2;
    } else if (value >= 0x64 && value <= 0x83) {
        // Station text 64 is station 0 and 83 is station 31.
        request.station = value - 0x64;
        codeLength = 4;
    } else if (value == 0xFF) {
        request.anyStation = true;
        codeLength = 4;
    } else {
        return request;
    }
    if (body.size() < 2 + codeLength)
        return request;
    request.instruction = body.substr(2, codeLength);
    std::string rest = body.substr(2 + codeLength);
    // Every data field has an even length, so an odd remainder starts with the wait digit.
    if (rest.size() % 2 == 1) {
        if (!IsHexDigit(rest[0]))
            return request;
        // The body 01FA102 leaves 102 after the instruction FA: wait digit 1 and data 02.
        request.waitDigit = HexNumber(rest.substr(0, 1));
        rest.erase(0, 1);
    }
    request.data = rest;
    request.wellFormed = true;
    return request;
}

bool RequestReader::EndsAtTag(char byte) const
{
    // Station, two-character instruction and sum make six characters, so nothing shorter can end
    // at a tag.
    if (!IsTagLetter(byte) || frame_.size() < 6)
        return false;
    const std::string body = frame_.substr(0, frame_.size() - 2);
    return frame_.compare(frame_.size() - 2, 2, CharSum(body)) == 0;
}

void RequestReader::Complete(std::string withSum, char tag, std::string trailer, std::vector<Request>& out)
{
    Request request;
    // With no room for a sum the request keeps station -1, and so no station answers it.
    if (withSum.size() >= 2) {
        const std::string body = withSum.substr(0, withSum.size() - 2);
        request = DecodeBody(body);
        request.sumOk = withSum.compare(withSum.size() - 2, 2, CharSum(body)) == 0;
    }
    request.tag = tag;
    // The leading 1 counts the ENQ, which is never stored in frame_.
    request.wireLength = 1 + withSum.size() + (tag != 0 ? 1 : 0) + trailer.size();
    request.trailer = std::move(trailer);
    out.push_back(std::move(request));
}

void RequestReader::Feed(const std::string& bytes, std::vector<Request>& out)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        // An ENQ starts afresh even inside a request; the unfinished one is dropped.
        if (byte == kEnq) {
            inFrame_ = true;
            frame_.clear();
            continue;
        }
        if (!inFrame_)
            continue;
        if (byte == '\r') {
            inFrame_ = false;
            std::string trailer = "\r";
            // An LF that comes only with the next read is skipped there, because no frame is open,
            // and the trailer stays a lone CR.
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                trailer += '\n';
                ++i;
            }
            char tag = 0;
            // Before a CR the tag is taken without testing the sum, so a request with a wrong sum
            // still completes and can be refused.
            if (!frame_.empty() && IsTagLetter(frame_.back())) {
                tag = frame_.back();
                frame_.pop_back();
            }
            Complete(std::move(frame_), tag, std::move(trailer), out);
            frame_.clear();
            continue;
        }
        // A tag letter ends the request when the sum before it is right and nothing
        // but a trailer or the next request follows in the same read.
        const bool lastOrTrailer = i + 1 == bytes.size() || bytes[i + 1] == '\r' || bytes[i + 1] == kEnq;
        if (lastOrTrailer && EndsAtTag(byte)) {
            // A trailer that follows at once belongs to this request.
            std::string trailer;
            if (i + 1 < bytes.size() && bytes[i + 1] == '\r')
                trailer += bytes[++i];
            if (!trailer.empty() && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                trailer += bytes[++i];
            inFrame_ = false;
            Complete(std::move(frame_), byte, std::move(trailer), out);
            frame_.clear();
            continue;
        }
        frame_ += byte;
        if (frame_.size() > kMaxRequest)
            inFrame_ = false;
    }
}

}  // namespace drivesim
