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

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

bool IsItemEnd(char c)
{
    return c == ',' || IsLineEnd(c);
}

// Reads one item of `data` from `pos` and consumes its delimiter (a comma, or a
// line end with CR LF taken as one); `comma` tells whether the delimiter was a comma.
std::string_view ReadItem(std::string_view data, std::size_t& pos, bool& comma)
{
    comma = false;
    while (pos < data.size() && IsBlank(data[pos])) {
        ++pos;
    }
    std::string_view item;
    if (pos < data.size() && data[pos] == '"') {
        std::size_t close = data.find('"', pos + 1);
        if (close == std::string_view::npos) {
            item = data.substr(pos + 1);
            pos = data.size();
            return item;
        }
        item = data.substr(pos + 1, close - pos - 1);
        pos = close + 1;
        while (pos < data.size() && data[pos] != ',' && !IsLineEnd(data[pos])) {
            ++pos;  // anything between the closing quote and the delimiter is dropped
        }
    } else {
        std::size_t end = pos;
        while (end < data.size() && data[end] != ',' && !IsLineEnd(data[end])) {
            ++end;
        }
        std::size_t last = end;
        while (last > pos && IsBlank(data[last - 1])) {
            --last;
        }
        item = data.substr(pos, last - pos);
        pos = end;
    }
    if (pos < data.size()) {
        if (data[pos] == ',') {
            ++pos;
            comma = true;
        } else if (data[pos] == '\r') {
            ++pos;
            if (pos < data.size() && data[pos] == '\n') {
                ++pos;
            }
        } else if (data[pos] == '\n') {
            ++pos;
        }
    }
    return item;
}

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
        value = (value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(DigitValue(s[i], radix))) &
                0xFFFFFFFFull;
        ++digits;
        ++i;
    }
    consumed = i;
    const bool shortForm = radix == 16 ? digits <= 4 : value <= 0xFFFF;
    if (shortForm) {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Decimal digits that always fit a double's mantissa exactly, and the powers of ten
// that are exact doubles up to that many fraction digits.
constexpr std::size_t kExactDigits = 15;
constexpr double kPowersOfTen[kExactDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The decimal number at the start of `s` (no blanks in it); `consumed` gets its length.
double DecimalNumber(std::string_view s, std::size_t& consumed)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    std::size_t mantissa = 0;
    std::size_t fraction = 0;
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
        if (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
                ++j;
            }
            decimalExponent = s[i] == 'D' || s[i] == 'd';
            i = j;
        }
    }
    consumed = i;
    if (i == mantissaEnd && mantissa <= kExactDigits) {
        // Few enough digits to be exact in a double: one correctly rounded division.
        const double value = static_cast<double>(digitsValue) / kPowersOfTen[fraction];
        return s[0] == '-' ? -value : value;
    }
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
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc::result_out_of_range) {
        value = std::strtod(std::string(digits).c_str(), nullptr);
    }
    return s[0] == '-' ? -value : value;
}

// Scans an unquoted item from `p` (its leading blanks already skipped) to its
// delimiter into `item` (a default one), reading it as a plain decimal on the way;
// `stop` gets the delimiter's position or `end`. Filled in place, where the caller
// keeps it, so no copy of it is read back before its stores are done.
void ScanItem(const char* p, const char* end, const char*& stop, CommaItem& item)
{
    const char* q = p;
    const bool negative = q < end && *q == '-';
    if (q < end && (*q == '-' || *q == '+')) {
        ++q;
    }
    std::uint64_t digits = 0;
    std::size_t count = 0;
    int fraction = -1;  // -1 until a point
    for (; q < end; ++q) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(*q)) - '0';
        if (digit < 10) {
            digits = digits * 10 + digit;
            ++count;
            fraction += fraction >= 0 ? 1 : 0;
        } else if (*q == '.' && fraction < 0) {
            fraction = 0;
        } else {
            break;
        }
    }
    while (q < end && IsBlank(*q)) {
        ++q;
    }
    const bool plain = count > 0 && count <= kExactDigits && (q == end || IsItemEnd(*q));
    while (q < end && !IsItemEnd(*q)) {
        ++q;
    }
    stop = q;
    while (q > p && IsBlank(q[-1])) {
        --q;
    }
    item.Text = std::string_view(p, static_cast<std::size_t>(q - p));
    if (plain) {
        // Few enough digits to be exact in a double: one correctly rounded division,
        // as the general reader does.
        item.Fraction = static_cast<std::int8_t>(std::max(fraction, 0));
        const double value = item.Fraction == 0 ? static_cast<double>(digits)
                                                : static_cast<double>(digits) / kPowersOfTen[item.Fraction];
        item.Plain = negative ? -value : value;
    }
}

double NumberAtStart(std::string_view s, std::size_t& consumed)
{
    if (!s.empty() && s[0] == '&') {
        return RadixNumber(s, consumed);
    }
    return DecimalNumber(s, consumed);
}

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

std::optional<std::string_view> CommaItemReader::Next()
{
    if (AtEnd()) {
        return std::nullopt;
    }
    bool comma = false;
    return ReadItem(data_, pos_, comma);
}

std::vector<std::string> SplitCommaLine(std::string_view line)
{
    const std::vector<std::string_view> views = SplitCommaLineViews(line);
    return {views.begin(), views.end()};
}

std::vector<std::string_view> SplitCommaLineViews(std::string_view line)
{
    std::vector<CommaItem> items;
    items.reserve(16);
    SplitCommaLineItems(line, items);
    std::vector<std::string_view> views;
    views.reserve(items.size());
    for (const CommaItem& item : items) {
        views.push_back(item.Text);
    }
    return views;
}

void SplitCommaLineItems(std::string_view line, std::vector<CommaItem>& items)
{
    items.clear();
    const char* const end = line.data() + line.size();
    const char* p = line.data();
    for (;;) {
        while (p < end && IsBlank(*p)) {
            ++p;
        }
        const char* stop = end;
        if (p < end && *p == '"') {
            // A quoted item: the general reader, from here to the end of the item.
            std::size_t pos = static_cast<std::size_t>(p - line.data());
            bool comma = false;
            items.push_back({ReadItem(line, pos, comma)});
            p = line.data() + pos;
            if (p < end) {
                continue;
            }
            if (comma) {
                items.emplace_back();  // a comma at the end of the line opens one more, empty item
            }
            return;
        }
        ScanItem(p, end, stop, items.emplace_back());
        if (stop == end) {
            return;
        }
        p = stop + 1;
        if (*stop == '\r' && p < end && *p == '\n') {
            ++p;
        }
        if (p == end) {
            if (*stop == ',') {
                items.emplace_back();  // a comma at the end of the line opens one more, empty item
            }
            return;
        }
    }
}

CommaItem PlainDecimalItem(std::string_view text)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end && IsBlank(*p)) {
        ++p;
    }
    const char* stop = end;
    CommaItem item;
    ScanItem(p, end, stop, item);
    if (stop != end) {
        item.Fraction = -1;  // a comma or line end inside: not one plain number
    }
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
