/*
 * Allocates and measures counted UTF-16 strings, serves the task allocator and converts between
 * UTF-16 and UTF-8. Both allocators go through Allocate, so the one atomic flag set by
 * RefuseAllocations makes either of them fail. A BSTR pointer lies just past the byte count in its
 * block, so SysStringLen and SysFreeString step back by that prefix and must be given only
 * pointers from SysAllocStringLen or SysAllocString.
 */
#include "platform/com/Bstr.h"
#include "platform/com/RefuseAllocations.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

// Layout of a BSTR block: a 32-bit byte count, the characters, a zero character.
constexpr std::size_t kPrefix = sizeof(std::uint32_t);

std::atomic<bool> refuseAllocations{false};

void* Allocate(std::size_t bytes)
{
    return refuseAllocations ? nullptr : std::malloc(bytes);
}

}  // namespace

BSTR SysAllocStringLen(const OLECHAR* text, UINT length)
{
    const std::size_t bytes = static_cast<std::size_t>(length) * sizeof(OLECHAR);
    // Keeps the byte count within its 32-bit prefix: 0x7FFFFFF8 characters make 0xFFFFFFF0 bytes
    // and pass, one more is refused.
    if (bytes > 0xFFFFFFF0u)
        return nullptr;
    auto* block = static_cast<unsigned char*>(Allocate(kPrefix + bytes + sizeof(OLECHAR)));
    if (!block)
        return nullptr;
    // The count leaves out the terminator: three characters store 6 in a block of 4 + 6 + 2 = 12
    // bytes.
    const auto count = static_cast<std::uint32_t>(bytes);
    std::memcpy(block, &count, kPrefix);
    auto* chars = reinterpret_cast<OLECHAR*>(block + kPrefix);
    if (text)
        std::memcpy(chars, text, bytes);
    else
        std::memset(chars, 0, bytes);
    chars[length] = 0;
    return chars;
}

BSTR SysAllocString(const OLECHAR* text)
{
    if (!text)
        return nullptr;
    return SysAllocStringLen(text, static_cast<UINT>(comrt::WideLength(text)));
}

void SysFreeString(BSTR text)
{
    if (text)
        std::free(reinterpret_cast<unsigned char*>(text) - kPrefix);
}

UINT SysStringLen(BSTR text)
{
    if (!text)
        return 0;
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, reinterpret_cast<unsigned char*>(text) - kPrefix, kPrefix);
    return bytes / sizeof(OLECHAR);
}

void* CoTaskMemAlloc(std::size_t bytes)
{
    // malloc may answer a request for zero bytes with nullptr, which callers would take for lack
    // of memory.
    return Allocate(bytes == 0 ? 1 : bytes);
}

void CoTaskMemFree(void* block)
{
    std::free(block);
}

namespace comrt {

void RefuseAllocations(bool refuse)
{
    refuseAllocations = refuse;
}

std::size_t WideLength(const OLECHAR* text)
{
    std::size_t n = 0;
    if (text) {
        while (text[n] != 0)
            ++n;
    }
    return n;
}

namespace {

// Splits the code point into groups of six bits behind a lead byte that tells the length: U+20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at `i`, advancing it; invalid input gives U+FFFD and one byte.
char32_t DecodeUtf8(std::string_view s, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80)
        return lead;
    std::size_t extra = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
        minimum = 0x10000;
    } else
        return kReplacement;
    // Only the lead byte has been consumed at this point, so the bytes after a cut-off sequence
    // are decoded afresh.
    if (i + extra > s.size())
        return kReplacement;
    for (std::size_t k = 0; k < extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return kReplacement;
        c = (c << 6) | (b & 0x3F);
    }
    i += extra;
    // Rejects overlong forms, surrogates and values past U+10FFFF. The whole sequence is already
    // consumed, so C0 80, which decodes to 0 and is below the minimum 0x80, yields a single
    // U+FFFD.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return kReplacement;
    return c;
}

}  // namespace

std::string ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600. The extra increment then skips the low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t c = DecodeUtf8(text, i);
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

LPWSTR TaskStringCopy(std::u16string_view text)
{
    // The result belongs to the caller, who releases it with CoTaskMemFree.
    auto* copy = static_cast<LPWSTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(OLECHAR)));
    if (!copy)
        return nullptr;
    std::memcpy(copy, text.data(), text.size() * sizeof(OLECHAR));
    copy[text.size()] = 0;
    return copy;
}

BSTR BstrFromUtf8(std::string_view text)
{
    const std::u16string wide = ToUtf16(text);
    // Passing the length keeps zero characters inside the text, where SysAllocString would stop at
    // the first.
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

}  // namespace comrt
