// Texts between the wide strings of the interfaces and the 8-bit system code page
// of the serial link (the Japanese code page under a Japanese locale, else the
// Western one).
#pragma once

#include "platform/com/ComTypes.h"

#include <string>

namespace bridge {

[[nodiscard]] std::string ToSystemCodePage(LPCWSTR text);
// A task-allocated wide copy of the bytes; nullptr when it cannot be allocated.
[[nodiscard]] LPWSTR TaskStringFromSystemCodePage(const std::string& bytes);

}  // namespace bridge
