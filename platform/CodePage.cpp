/*
 * Converts text between UTF-8 and the two supported code pages with iconv, and finds where encoded
 * bytes can be cut. Decoding and encoding share one loop that puts a replacement where a character
 * cannot be converted, so bad text does not fail the call; an unsupported code page throws.
 */
#include "platform/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace platform {
namespace {

const char* IconvName(int codePage)
{
    switch (codePage) {
    case kCodePageJapanese:
        return "CP932";
    case kCodePageWestern:
        return "CP1252";
    default:
        throw std::invalid_argument("unsupported code page " + std::to_string(codePage));
    }
}

// A byte that cannot start a sequence counts as 1, so a caller that skips by this length still
// moves forward.
std::size_t Utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

// Runs iconv over the whole input; where a character cannot be converted, emits
// `replacement` and skips that character (one byte, or one UTF-8 sequence).
std::string Convert(std::string_view in, const char* to, const char* from, std::string_view replacement,
                    bool inputIsUtf8)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error(std::string("no conversion from ") + from + " to " + to);
    }
    std::string out;
    out.reserve(in.size() * 2 + 8);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char buffer[1024];
    while (srcLeft > 0) {
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        if (rc != static_cast<std::size_t>(-1)) {
            continue;
        }
        // The output buffer is full. iconv has already advanced src and srcLeft past what it
        // converted, so the next round carries on from there.
        if (errno == E2BIG) {
            continue;
        }
        // EILSEQ or a truncated sequence at the end: replace and move on.
        out.append(replacement);
        std::size_t skip = inputIsUtf8 ? Utf8SequenceLength(static_cast<unsigned char>(*src)) : 1;
        std::size_t step = std::min(skip, srcLeft);
        src += step;
        srcLeft -= step;
        // Puts the converter back in its initial state before it goes on after the skipped bytes.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return out;
}

bool IsLeadByte932(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

}  // namespace

std::string DecodeCodePage(std::string_view bytes, int codePage)
{
    return Convert(bytes, "UTF-8", IconvName(codePage), "\xEF\xBF\xBD", false);
}

std::string EncodeCodePage(std::string_view utf8, int codePage)
{
    return Convert(utf8, IconvName(codePage), "UTF-8", "?", true);
}

std::size_t SafePrefixLength(std::string_view bytes, std::size_t limit, int codePage)
{
    if (limit >= bytes.size()) {
        return bytes.size();
    }
    if (codePage != kCodePageJapanese) {
        return limit;
    }
    // The walk starts at the front because a second byte can have the value of a lead byte. For 82
    // A0 82 A2 and limit 3, i reaches 2, the next character would end at 4, and the result is 2.
    std::size_t i = 0;
    while (i < limit) {
        std::size_t width = IsLeadByte932(static_cast<unsigned char>(bytes[i])) ? 2 : 1;
        if (i + width > limit) {
            break;
        }
        i += width;
    }
    return i;
}

}  // namespace platform
