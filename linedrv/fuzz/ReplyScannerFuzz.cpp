// Arbitrary received bytes through the reply scanner: every frame it gives has
// a known kind, and data frames carry station and sum fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "linedrv/FrameCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    linedrv::ReplyScanner scanner;
    std::vector<linedrv::ReplyFrame> frames;
    for (std::size_t i = 0; i < size; ++i)
        scanner.Feed(static_cast<char>(data[i]), frames);
    for (const auto& frame : frames) {
        if (frame.kind != linedrv::ReplyFrame::Kind::Garbage && frame.station.size() != 2)
            std::abort();
        if (frame.kind == linedrv::ReplyFrame::Kind::Data && frame.raw.size() < frame.data.size() + 6)
            std::abort();
    }
    return 0;
}
