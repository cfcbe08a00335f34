// The slot of a virtual function in its class's table of functions, from the
// pointer to member as the Itanium C++ ABI represents it (one plus the byte
// offset in the table), so that tests can check the layout clients rely on.
#pragma once

#include <cstddef>
#include <cstring>

template <class M>
std::ptrdiff_t VtableSlot(M member)
{
    static_assert(sizeof(M) == 2 * sizeof(std::ptrdiff_t));
    std::ptrdiff_t raw = 0;
    std::memcpy(&raw, &member, sizeof raw);
    return (raw - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}
