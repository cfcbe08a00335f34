// Memory for the large arrays of a model file (its records and its text) that is
// kept when a file's contents are released and handed to the next file read on the
// same thread, so reading many files in a row reuses a few blocks instead of taking
// fresh pages from the system for every file.
#pragma once

#include <cstddef>
#include <new>

// A block of at least `bytes`, a kept one when one is large enough.
[[nodiscard]] void* TakeBlock(std::size_t bytes);

// Gives a block back: kept for the next TakeBlock while few are kept, else freed.
// `bytes` is at most the size it was taken with.
void KeepBlock(void* block, std::size_t bytes) noexcept;

// An allocator of such blocks for the standard containers.
template <typename T>
struct RecycledAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    using value_type = T;

    RecycledAllocator() = default;
    template <typename U>
    explicit(false) RecycledAllocator(const RecycledAllocator<U>& /*other*/) noexcept
    {
    }

    [[nodiscard]] T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) {
            throw std::bad_array_new_length();
        }
        return static_cast<T*>(TakeBlock(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { KeepBlock(p, n * sizeof(T)); }

    friend bool operator==(const RecycledAllocator&, const RecycledAllocator&) = default;
};
