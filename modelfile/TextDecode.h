// 8-bit file text to the program's UTF-8: plain ASCII passes unchanged, anything else
// goes through the code page's conversion.
#pragma once

#include <string>
#include <string_view>

[[nodiscard]] std::string DecodeText(std::string_view bytes, int codePage);

// True when every byte is below 0x80, so the text is the same in every code page.
[[nodiscard]] bool IsPlainAscii(std::string_view bytes);
