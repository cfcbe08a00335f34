#include "modelfile/NumberText.h"

#include "modelfile/CommaItems.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Decimals enough to spell every float exactly in scientific form, and the significant
// digits a float is written with.
constexpr int kExactDecimals = 120;
constexpr std::size_t kKeptDigits = 7;
static_assert(kExactDecimals >= static_cast<int>(kKeptDigits), "the digit after the kept ones is always spelled");

std::string GeneralText(double value, int digits)
{
    char text[40];
    const std::to_chars_result end =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::general, digits);
    return std::string(text, end.ptr);
}

}  // namespace

std::string SingleToText(float value)
{
    return GeneralText(static_cast<double>(value), 7);
}

std::string SingleDecimalText(float value)
{
    if (value == 0.0f) {
        return "0";
    }
    // The exact decimal expansion of the value, rounded to seven significant digits
    // with halves away from zero.
    char exact[160];
    const std::to_chars_result end = std::to_chars(std::begin(exact), std::end(exact), static_cast<double>(value),
                                                   std::chars_format::scientific, kExactDecimals);
    const std::string_view all(exact, static_cast<std::size_t>(end.ptr - exact));
    const bool negative = all.front() == '-';
    const std::size_t e = all.find('e');
    // The mantissa is one digit, the point and kExactDecimals digits: the kept digits
    // and the one after them, which rounds them, are always there.
    const std::string_view mantissa = all.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    std::string digits(1, mantissa[0]);
    digits.append(mantissa.substr(2, kKeptDigits - 1));
    const bool up = mantissa[kKeptDigits + 1] >= '5';
    int exponent = 0;
    const std::string_view power = all.substr(e + 1);
    std::from_chars(power.data() + (power.front() == '+' ? 1 : 0), power.data() + power.size(), exponent);
    if (up) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[i - 1];
        }
    }
    std::string text = negative ? "-" : "";
    if (exponent < 0) {
        text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (exponent == 6) {
        text += digits;
    } else if (exponent > 6) {
        // The whole number of the double nearest to the rounded value, every digit.
        const std::string spelled = digits + "e" + std::to_string(exponent - 6);
        double rounded = 0.0;
        std::from_chars(spelled.data(), spelled.data() + spelled.size(), rounded);
        char whole[64];
        const std::to_chars_result stop =
            std::to_chars(std::begin(whole), std::end(whole), rounded, std::chars_format::fixed, 0);
        text.append(whole, stop.ptr);
    } else {
        text += digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
                digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

std::string NormalizeNumberText(std::string_view text)
{
    std::string dotted(text);
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    const double value = LeadingNumber(dotted);
    return GeneralText(value == 0.0 ? 0.0 : value, 15);
}
