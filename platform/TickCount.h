// Milliseconds since an arbitrary start, wrapping at 2^32 like the desktop's tick count.
#pragma once

#include <cstdint>

namespace platform {

[[nodiscard]] std::uint32_t GetTickCount();

}  // namespace platform
