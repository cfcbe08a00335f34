#include "modelfile/NumberText.h"

#include "modelfile/CommaItems.h"

#include <algorithm>
#include <charconv>

namespace {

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

std::string NormalizeNumberText(std::string_view text)
{
    std::string dotted(text);
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    const double value = LeadingNumber(dotted);
    return GeneralText(value == 0.0 ? 0.0 : value, 15);
}
