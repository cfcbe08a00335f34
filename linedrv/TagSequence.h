// The request tags of one serial port, kept for the life of the process so that a
// reply arriving late, from before a close and re-open or from many requests ago,
// never carries the tag of the request in progress.
#pragma once

#include <array>
#include <cstdint>

namespace linedrv {

class TagSequence {
public:
    // The tag of the next request: the one after the last, passing over tags whose
    // requests are still unanswered. When every other tag is unanswered, the one
    // left unanswered the longest is used again.
    [[nodiscard]] char Next();
    // The request with `tag` ended without any reply carrying its tag: a reply may
    // still come, so the tag is held back.
    void HoldBack(char tag);
    // A reply with `tag` arrived: a held-back tag is free again.
    void Release(char tag);

    // The sequence of port `port` (1 to 10), shared by every link opened on it.
    [[nodiscard]] static TagSequence& OfPort(int port);

private:
    static constexpr int kTagCount = 'Z' - 'G' + 1;

    char last_ = 'Z';
    std::uint64_t holds_ = 0;                        // counts HoldBack calls
    std::array<std::uint64_t, kTagCount> heldAt_{};  // 0: free, else the HoldBack count
};

}  // namespace linedrv
