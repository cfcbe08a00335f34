// A list of plain values that holds its first few elements inside itself and only
// a longer list on the heap: a record's setting ranges are nearly always one or two,
// so reading a file's records takes no heap block per record for them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <type_traits>

// The elements lie in local_ while spill_ is empty and in the heap block spill_ owns otherwise;
// data() makes that choice for the other members. capacity_ is N in the first state and the
// block's length in the second. clear() and shorter assignments keep the block, so a list that has
// spilled reuses it.
template <typename T, std::size_t N>
class SmallList {
    // Elements are copied into blocks whose slots are not set up first, and a move copies local_
    // whole; both rely on copies that cannot throw or leave two owners.
    static_assert(std::is_trivially_copyable_v<T>);

public:
    SmallList() = default;
    SmallList(std::initializer_list<T> items) { Assign(items.begin(), items.size()); }
    // The copy takes room by the source's size, not by its capacity: 3 elements in a block of 8
    // need only 3 slots, or none on the heap when N is at least 3.
    SmallList(const SmallList& other) { Assign(other.data(), other.size()); }
    SmallList(SmallList&& other) noexcept
        : local_(other.local_), spill_(std::move(other.spill_)), size_(other.size_), capacity_(other.capacity_)
    {
        // Without spill_ the source reads local_ again, so its capacity must fall back to N; the
        // old value would let a later push_back write past the array.
        other.size_ = 0;
        other.capacity_ = N;
    }
    ~SmallList() = default;

    SmallList& operator=(const SmallList& other)
    {
        if (this != &other) {
            Assign(other.data(), other.size());
        }
        return *this;
    }
    SmallList& operator=(SmallList&& other) noexcept
    {
        if (this != &other) {
            local_ = other.local_;
            spill_ = std::move(other.spill_);
            size_ = other.size_;
            capacity_ = other.capacity_;
            other.size_ = 0;
            other.capacity_ = N;
        }
        return *this;
    }
    SmallList& operator=(std::initializer_list<T> items)
    {
        Assign(items.begin(), items.size());
        return *this;
    }
    SmallList& operator=(std::span<const T> items)
    {
        Assign(items.data(), items.size());
        return *this;
    }

    [[nodiscard]] T* data() { return spill_ ? spill_.get() : local_.data(); }
    [[nodiscard]] const T* data() const { return spill_ ? spill_.get() : local_.data(); }
    [[nodiscard]] std::size_t size() const { return size_; }
    [[nodiscard]] bool empty() const { return size_ == 0; }
    [[nodiscard]] T* begin() { return data(); }
    [[nodiscard]] T* end() { return data() + size_; }
    [[nodiscard]] const T* begin() const { return data(); }
    [[nodiscard]] const T* end() const { return data() + size_; }
    [[nodiscard]] T& operator[](std::size_t i) { return data()[i]; }
    [[nodiscard]] const T& operator[](std::size_t i) const { return data()[i]; }

    void clear() { size_ = 0; }
    void reserve(std::size_t n)
    {
        if (n > capacity_) {
            Regrow(n);
        }
    }
    // New elements are value-initialised.
    void resize(std::size_t n)
    {
        reserve(n);
        // The maximum makes the span empty when shrinking: from 5 to 3 it fills from 5 to 5. When
        // growing, it also overwrites values left behind by clear().
        std::fill(data() + size_, data() + std::max<std::size_t>(n, size_), T{});
        size_ = static_cast<std::uint32_t>(n);
    }
    void push_back(const T& item)
    {
        if (size_ == capacity_) {
            const T copy = item;  // `item` may lie in the storage about to move
            // With N = 2, the third element finds size 2 at capacity 2, moves the list to a block
            // of 4 and leaves size 3.
            Regrow(2 * static_cast<std::size_t>(capacity_));
            data()[size_++] = copy;
            return;
        }
        data()[size_++] = item;
    }

private:
    void Regrow(std::size_t capacity)
    {
        auto fresh = std::make_unique_for_overwrite<T[]>(capacity);
        // Copy before replacing spill_, since that assignment frees the block data() may still
        // point into.
        std::copy_n(data(), size_, fresh.get());
        spill_ = std::move(fresh);
        capacity_ = static_cast<std::uint32_t>(capacity);
    }

    void Assign(const T* items, std::size_t n)
    {
        // The block is allocated before a field changes, so a failed allocation leaves the list as
        // it was.
        if (n > capacity_) {
            auto fresh = std::make_unique_for_overwrite<T[]>(n);
            std::copy_n(items, n, fresh.get());
            spill_ = std::move(fresh);
            capacity_ = static_cast<std::uint32_t>(n);
        } else {
            std::copy_n(items, n, data());
        }
        size_ = static_cast<std::uint32_t>(n);
    }

    std::array<T, N> local_{};
    std::unique_ptr<T[]> spill_;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = N;
};
