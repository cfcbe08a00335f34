/*
 * Turns item texts into views, numbers and whole numbers of fixed width. LeadingNumber and
 * WholeNumber share NumberAtStart, which reports how many characters it used: the first ignores
 * what follows the number, the second rejects it. ToInteger, ToLong and ToByte then round half to
 * even and check the range. The functions hold no state, and the views they return point into the
 * caller's text, which must outlive them.
 */
#include "modelfile/CommaItems.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Gives -1 for a digit outside the radix, so an 8 ends an octal number.
int DigitValue(char c, int radix)
{
    int v = -1;
    if (c >= '0' && c <= '9') {
        v = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        v = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        v = c - 'A' + 10;
    }
    return v >= 0 && v < radix ? v : -1;
}

// A radix number after "&H" / "&O" / "&"; `consumed` gets the characters used.
double RadixNumber(std::string_view s, std::size_t& consumed)
{
    int radix = 8;
    std::size_t i = 1;
    if (i < s.size() && (s[i] == 'H' || s[i] == 'h')) {
        radix = 16;
        ++i;
    } else if (i < s.size() && (s[i] == 'O' || s[i] == 'o')) {
        ++i;
    }
    std::uint64_t value = 0;
    std::size_t digits = 0;
    while (i < s.size() && DigitValue(s[i], radix) >= 0) {
        // The mask keeps the low 32 bits at each step, so extra leading digits drop out instead of
        // overflowing: &H1FFFFFFFF ends as FFFFFFFF, which reads as -1.
        value = (value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(DigitValue(s[i], radix))) &
                0xFFFFFFFFull;
        ++digits;
        ++i;
    }
    consumed = i;
    // Hexadecimal goes by the digits written, octal by the value. &HFFFF has four digits and gives
    // -1, &H0FFFF has five and gives 65535, and octal &177777 is 65535 in value and gives -1.
    const bool shortForm = radix == 16 ? digits <= 4 : value <= 0xFFFF;
    if (shortForm) {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// The decimal number at the start of `s` (no blanks in it); `consumed` gets its length.
double DecimalNumber(std::string_view s, std::size_t& consumed)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    std::size_t mantissa = 0;
    std::size_t fraction = 0;
    // May wrap on a long number, which does no harm: the sum is used only when there are at most
    // 15 digits.
    std::uint64_t digitsValue = 0;
    const auto digit = [&](char c) {
        digitsValue = digitsValue * 10 + static_cast<std::uint64_t>(c - '0');
        ++mantissa;
    };
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        digit(s[i++]);
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            digit(s[i++]);
            ++fraction;
        }
    }
    // Without a digit, as in "-" or ".", nothing counts as consumed, which lets WholeNumber tell
    // such a text from a real zero.
    if (mantissa == 0) {
        consumed = 0;
        return 0.0;
    }
    const std::size_t mantissaEnd = i;
    bool decimalExponent = false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            ++j;
        }
        // The exponent letter belongs to the number only when a digit follows; "1E+" is read as 1
        // with one character consumed.
        if (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
                ++j;
            }
            decimalExponent = s[i] == 'D' || s[i] == 'd';
            i = j;
        }
    }
    consumed = i;
    // "12.50" has four digits, two of them after the point, and becomes 1250 / 100 = 12.5.
    // `fraction` cannot exceed `mantissa`, so the index stays inside the table.
    if (i == mantissaEnd && mantissa <= kExactDecimalDigits) {
        // Few enough digits to be exact in a double: one correctly rounded division.
        const double value = static_cast<double>(digitsValue) / kExactPowersOfTen[fraction];
        return s[0] == '-' ? -value : value;
    }
    // std::from_chars accepts no leading plus sign and no D exponent, so the sign is taken off
    // here and put back on return, and D is respelled as e.
    const std::size_t from = s[0] == '+' || s[0] == '-' ? 1 : 0;
    std::string_view digits = s.substr(from, i - from);
    std::string spelled;
    if (decimalExponent) {
        spelled.assign(digits);
        std::replace_if(
            spelled.begin(), spelled.end(), [](char c) { return c == 'D' || c == 'd'; }, 'e');
        digits = spelled;
    }
    double value = 0.0;
    // On a range error from_chars leaves `value` alone, so strtod supplies the result: infinity
    // for 1E400, zero or a tiny number for an underflow. It needs a terminated string, hence the
    // copy.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc::result_out_of_range) {
        value = std::strtod(std::string(digits).c_str(), nullptr);
    }
    return s[0] == '-' ? -value : value;
}

double NumberAtStart(std::string_view s, std::size_t& consumed)
{
    if (!s.empty() && s[0] == '&') {
        return RadixNumber(s, consumed);
    }
    return DecimalNumber(s, consumed);
}

// The range check must follow the rounding and precede the cast, which is undefined for a value
// outside T. For a 16-bit T, 32767.5 rounds to 32768 and gives nullopt, while -32768.5 rounds to
// -32768 and fits. Infinity is refused as well.
template <typename T>
std::optional<T> RoundInto(double value)
{
    double r = RoundHalfEven(value);
    if (!std::isfinite(r) || r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max())) {
        return std::nullopt;
    }
    return static_cast<T>(r);
}

}  // namespace

std::vector<std::string> SplitCommaLine(std::string_view line)
{
    const std::vector<std::string_view> views = SplitCommaLineViews(line);
    return {views.begin(), views.end()};
}

// "a,,b," gives four items, the second and the last of them empty.
std::vector<std::string_view> SplitCommaLineViews(std::string_view line)
{
    std::vector<std::string_view> views;
    CommaLineCursor cursor(line);
    std::string_view item;
    while (cursor.Next(item)) {
        views.push_back(item);
    }
    return views;
}

CommaItem PlainDecimalItem(std::string_view text)
{
    CommaItem item{text};
    if (text.find_first_of("\",\r\n") != std::string_view::npos) {
        return item;  // quotes or more than one item: not one plain number
    }
    // A new cursor has an item even for an empty text, so the result of Next needs no test. "12.50
    // " comes back as the text "12.50" with Plain 12.5 and Fraction 2; "abc" keeps Fraction -1.
    CommaLineCursor cursor(text);
    (void)cursor.Next(item);
    return item;
}

std::vector<std::string_view> SplitTextLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t lf = text.find('\n', pos);
        std::size_t end = lf == std::string_view::npos ? text.size() : lf;
        std::size_t next = lf == std::string_view::npos ? text.size() : lf + 1;
        // The test against `pos` keeps an empty first line from reading before the text. Just one
        // CR is dropped, and a CR without an LF does not split a line.
        std::size_t stop = end > pos && text[end - 1] == '\r' ? end - 1 : end;
        lines.push_back(text.substr(pos, stop - pos));
        pos = next;
    }
    return lines;
}

double LeadingNumber(std::string_view text)
{
    std::string compact;
    compact.reserve(text.size());
    // Blanks and LFs go everywhere, not just in front, so "1 234 kW" reads as 1234.
    for (char c : text) {
        if (!IsBlank(c) && c != '\n') {
            compact += c;
        }
    }
    std::size_t consumed = 0;
    return NumberAtStart(compact, consumed);
}

std::optional<double> WholeNumber(std::string_view text)
{
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && IsBlank(text[b])) {
        ++b;
    }
    while (e > b && IsBlank(text[e - 1])) {
        --e;
    }
    std::string_view core = text.substr(b, e - b);
    if (core.empty()) {
        return 0.0;
    }
    std::size_t consumed = 0;
    double value = NumberAtStart(core, consumed);
    // Blanks inside count as foreign characters here: "1 2" stops after one of three characters
    // and gives nullopt.
    if (consumed != core.size()) {
        return std::nullopt;
    }
    return value;
}

double RoundHalfEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5) {
        return below;
    }
    if (fraction > 0.5) {
        return below + 1.0;
    }
    // `below` is the floor, so at a half the even one of the two neighbours is picked for negative
    // values too: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::optional<std::int16_t> ToInteger(double value)
{
    return RoundInto<std::int16_t>(value);
}

std::optional<std::int32_t> ToLong(double value)
{
    return RoundInto<std::int32_t>(value);
}

std::optional<std::uint8_t> ToByte(double value)
{
    return RoundInto<std::uint8_t>(value);
}
