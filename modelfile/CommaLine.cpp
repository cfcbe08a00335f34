#include "modelfile/CommaLine.h"

#include <cstring>

std::string_view CommaLineCursor::Quoted()
{
    const char* const open = p_;
    const auto* close = static_cast<const char*>(std::memchr(open + 1, '"', static_cast<std::size_t>(end_ - open - 1)));
    if (!close) {
        // No closing quote: the item runs to the end of the line, and is the last.
        p_ = end_;
        more_ = false;
        return {open + 1, static_cast<std::size_t>(end_ - open - 1)};
    }
    const std::string_view text(open + 1, static_cast<std::size_t>(close - open - 1));
    const char* stop = close + 1;
    while (stop < end_ && !IsItemEnd(*stop)) {
        ++stop;  // anything between the closing quote and the delimiter is dropped
    }
    Pass(stop);
    return text;
}
