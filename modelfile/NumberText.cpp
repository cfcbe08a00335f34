#include "modelfile/NumberText.h"

#include <charconv>

std::string SingleToText(float value)
{
    char text[32];
    const std::to_chars_result end =
        std::to_chars(std::begin(text), std::end(text), static_cast<double>(value), std::chars_format::general, 7);
    return std::string(text, end.ptr);
}
