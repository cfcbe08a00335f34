// Both row-text parsers on any text: no failure, and a text printed from what was
// read reads back to the same print.
#include "editor/RowTexts.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const QString ranges = RangesToText(ParseRangeText(text));
    if (RangesToText(ParseRangeText(ranges)) != ranges) {
        std::abort();
    }
    const QString conds = CondsToText(ParseCondText(text));
    if (CondsToText(ParseCondText(conds)) != conds) {
        std::abort();
    }
    return 0;
}
