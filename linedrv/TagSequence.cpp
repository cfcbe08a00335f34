/*
 * Hands out request tags in a ring, passing over those held back for a late reply.
 */
#include "linedrv/TagSequence.h"

#include <map>
#include <mutex>

#include "linedrv/FrameCodec.h"

namespace linedrv {

namespace {

int IndexOf(char tag)
{
    return tag - 'G';
}

bool IsTag(char tag)
{
    return tag >= 'G' && tag <= 'Z';
}

}  // namespace

char TagSequence::Next()
{
    char oldest = 0;
    char tag = last_;
    for (int i = 0; i < kTagCount; ++i) {
        tag = NextTag(tag);
        const std::uint64_t held = heldAt_[IndexOf(tag)];
        if (held == 0) {
            last_ = tag;
            return tag;
        }
        // Lower counts were held earlier: with all 20 tags held at counts 21 to 40, the one at 21
        // is reused.
        if (oldest == 0 || held < heldAt_[IndexOf(oldest)])
            oldest = tag;
    }
    heldAt_[IndexOf(oldest)] = 0;
    last_ = oldest;
    return oldest;
}

void TagSequence::HoldBack(char tag)
{
    // Counting up first keeps 0 for free tags.
    if (IsTag(tag))
        heldAt_[IndexOf(tag)] = ++holds_;
}

void TagSequence::Release(char tag)
{
    if (IsTag(tag))
        heldAt_[IndexOf(tag)] = 0;
}

TagSequence& TagSequence::OfPort(int port)
{
    static std::mutex mutex;
    static std::map<int, TagSequence> sequences;
    std::lock_guard lock(mutex);
    // Map entries never move, so the reference stays valid as ports are added.
    return sequences[port];
}

}  // namespace linedrv
