#include "modelfile/RecycledBlocks.h"

#include <array>

namespace {

// A file's records and its text are alive at once, and a caller may hold one file
// while reading the next: four blocks cover that.
constexpr std::size_t kKeptBlocks = 4;
// Blocks above this size are freed at once rather than held for the next file.
constexpr std::size_t kLargestKept = std::size_t{16} << 20;

// Set once this thread's kept blocks are gone (at its end): blocks released after
// that, by contents that outlive them, are freed at once.
thread_local bool keptGone = false;

struct KeptBlock {
    void* block = nullptr;
    std::size_t bytes = 0;
};

class KeptBlocks {
public:
    KeptBlocks() = default;
    ~KeptBlocks()
    {
        for (KeptBlock& kept : blocks_) {
            ::operator delete(kept.block);
        }
        keptGone = true;
    }
    KeptBlocks(const KeptBlocks&) = delete;
    KeptBlocks& operator=(const KeptBlocks&) = delete;

    // The smallest kept block of at least `bytes`, taken out; nullptr when none.
    void* Take(std::size_t bytes)
    {
        KeptBlock* best = nullptr;
        for (KeptBlock& kept : blocks_) {
            if (kept.block && kept.bytes >= bytes && (!best || kept.bytes < best->bytes)) {
                best = &kept;
            }
        }
        if (!best) {
            return nullptr;
        }
        void* block = best->block;
        *best = KeptBlock();
        return block;
    }

    // Keeps the block in an empty place or in place of a smaller one, whichever
    // gives the kept blocks the most room; frees what is not kept.
    void Keep(void* block, std::size_t bytes) noexcept
    {
        KeptBlock* smallest = &blocks_.front();
        for (KeptBlock& kept : blocks_) {
            if (!kept.block || kept.bytes < smallest->bytes) {
                smallest = &kept;
            }
            if (!kept.block) {
                break;
            }
        }
        if (smallest->block && smallest->bytes >= bytes) {
            ::operator delete(block);
            return;
        }
        ::operator delete(smallest->block);
        *smallest = KeptBlock{block, bytes};
    }

private:
    std::array<KeptBlock, kKeptBlocks> blocks_{};
};

KeptBlocks& Kept()
{
    thread_local KeptBlocks kept;
    return kept;
}

}  // namespace

void* TakeBlock(std::size_t bytes)
{
    if (bytes <= kLargestKept && !keptGone) {
        if (void* block = Kept().Take(bytes)) {
            return block;
        }
    }
    return ::operator new(bytes);
}

void KeepBlock(void* block, std::size_t bytes) noexcept
{
    if (!block) {
        return;
    }
    if (bytes > kLargestKept || keptGone) {
        ::operator delete(block);
        return;
    }
    Kept().Keep(block, bytes);
}
