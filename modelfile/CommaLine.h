// A cursor over the comma items of a line, reading each item straight from the
// bytes as the caller asks for it: nothing is copied or stored on the way, and an
// item is read as a number only when the caller wants its number. Items end at a
// comma or a line end (CR LF taken as one), blanks around an unquoted item are not
// part of it, and a text item may stand in double quotes (commas inside belong to
// it, anything between the closing quote and the delimiter is dropped).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Decimal digits that always fit a double's mantissa exactly, and the powers of ten
// that are exact doubles up to that many fraction digits.
inline constexpr std::size_t kExactDecimalDigits = 15;
inline constexpr double kExactPowersOfTen[kExactDecimalDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// One item as the cursor read it: its text (a view into the line) and, when the text
// is a plain decimal (an optional sign, 1 to 15 digits, at most one point, no
// quotes), its number.
struct CommaItem {
    std::string_view Text;
    double Plain = 0.0;
    // Digits after the point of a plain decimal; -1 when the text is not one.
    std::int8_t Fraction = -1;
};

class CommaLineCursor {
public:
    explicit CommaLineCursor(std::string_view line) : p_(line.data()), end_(line.data() + line.size()) {}

    // True while the line has another item: an empty line is one empty item, and a
    // comma at its end opens one more, empty item.
    [[nodiscard]] bool More() const { return more_; }

    // The bytes not read yet.
    [[nodiscard]] std::size_t Remaining() const { return static_cast<std::size_t>(end_ - p_); }

    // The next item's text; false, with `text` unchanged, when no item is left.
    [[nodiscard]] bool Next(std::string_view& text)
    {
        if (!StartItem()) {
            return false;
        }
        if (p_ < end_ && *p_ == '"') {
            text = Quoted();
            return true;
        }
        const char* const stop = ItemEnd(p_);
        text = Trimmed(p_, stop);
        Pass(stop);
        return true;
    }

    // The next item with its number when it is a plain decimal, read on the same pass
    // over its bytes; false, with `item` unchanged, when no item is left.
    [[nodiscard]] bool Next(CommaItem& item)
    {
        if (!StartItem()) {
            return false;
        }
        if (p_ < end_ && *p_ == '"') {
            item = CommaItem{Quoted()};
            return true;
        }
        const char* const from = p_;
        const char* q = from;
        const bool negative = q < end_ && *q == '-';
        if (q < end_ && (*q == '-' || *q == '+')) {
            ++q;
        }
        const char* const first = q;
        const char* point = nullptr;
        std::uint64_t digits = 0;
        for (; q < end_; ++q) {
            const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(*q)) - '0';
            if (digit < 10) {
                digits = digits * 10 + digit;
            } else if (*q == '.' && !point) {
                point = q;
            } else {
                break;
            }
        }
        const char* const numberEnd = q;
        if (q < end_ && *q != ',') {
            q = SkipBlanks(q);
        }
        // 1 to 15 digits, then only the item's end.
        const auto count = static_cast<std::size_t>(numberEnd - first) - (point ? 1 : 0);
        if (count - 1 < kExactDecimalDigits && (q == end_ || IsItemEnd(*q))) {
            // Few enough digits to be exact in a double: one correctly rounded division.
            const auto fraction = static_cast<std::int8_t>(point ? numberEnd - point - 1 : 0);
            const double value =
                fraction == 0 ? static_cast<double>(digits) : static_cast<double>(digits) / kExactPowersOfTen[fraction];
            item = CommaItem{std::string_view(from, static_cast<std::size_t>(numberEnd - from)),
                             negative ? -value : value, fraction};
            Pass(q);
            return true;
        }
        const char* const stop = ItemEnd(q);
        item = CommaItem{Trimmed(from, stop)};
        Pass(stop);
        return true;
    }

private:
    static bool IsBlank(char c) { return c == ' ' || c == '\t'; }
    static bool IsItemEnd(char c) { return c == ',' || c == '\r' || c == '\n'; }

    // The high bit of each byte of `word` that equals `byte`, and no other bit.
    static constexpr std::uint64_t Marked(std::uint64_t word, unsigned char byte)
    {
        constexpr std::uint64_t kEachByte = 0x0101010101010101ull;
        constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Full;
        const std::uint64_t x = word ^ (kEachByte * byte);
        return ~(((x & kLowBits) + kLowBits) | x) & ~kLowBits;
    }

    // `from` to `stop` without the blanks before `stop`.
    static std::string_view Trimmed(const char* from, const char* stop)
    {
        while (stop > from && IsBlank(stop[-1])) {
            --stop;
        }
        return {from, static_cast<std::size_t>(stop - from)};
    }

    // The first byte from `p` on that is not a blank.
    [[nodiscard]] const char* SkipBlanks(const char* p) const
    {
        // A blank is rare: one test for the bytes above the blanks first.
        while (p < end_ && static_cast<unsigned char>(*p) <= ' ' && IsBlank(*p)) {
            ++p;
        }
        return p;
    }

    // The first comma or line end from `p` on, or the end of the line: eight bytes at
    // a time while eight are left (a text item is often longer than a number).
    [[nodiscard]] const char* ItemEnd(const char* p) const
    {
        for (; end_ - p >= 8; p += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, sizeof word);
            if (const std::uint64_t ends = Marked(word, ',') | Marked(word, '\r') | Marked(word, '\n')) {
                const int before =
                    std::endian::native == std::endian::little ? std::countr_zero(ends) : std::countl_zero(ends);
                return p + before / 8;
            }
        }
        while (p < end_ && !IsItemEnd(*p)) {
            ++p;
        }
        return p;
    }

    // Skips the blanks before the next item; false when no item is left.
    bool StartItem()
    {
        if (!more_) {
            return false;
        }
        p_ = SkipBlanks(p_);
        return true;
    }

    // A quoted item from the opening quote at `p_`, its delimiter passed.
    std::string_view Quoted();

    // Passes the delimiter at `stop` (or the end of the line).
    void Pass(const char* stop)
    {
        if (stop == end_) {
            p_ = end_;
            more_ = false;
            return;
        }
        p_ = stop + 1;
        if (*stop == '\r' && p_ < end_ && *p_ == '\n') {
            ++p_;
        }
        if (p_ == end_) {
            more_ = *stop == ',';
        }
    }

    const char* p_;
    const char* end_;
    bool more_ = true;
};
