// Conversion between UTF-8, the program's internal text encoding, and the 8-bit
// code pages of the files it reads and writes (932 Japanese, 1252 English).
#pragma once

#include <string>
#include <string_view>

namespace platform {

inline constexpr int kCodePageJapanese = 932;
inline constexpr int kCodePageWestern = 1252;

// Bytes in the code page to UTF-8. Bytes that do not decode become U+FFFD.
[[nodiscard]] std::string DecodeCodePage(std::string_view bytes, int codePage);

// UTF-8 to bytes in the code page. Characters the code page lacks become '?'.
[[nodiscard]] std::string EncodeCodePage(std::string_view utf8, int codePage);

// Length of the longest prefix of `bytes` no longer than `limit` that does not
// end in the middle of a double-byte character of the code page.
[[nodiscard]] std::size_t SafePrefixLength(std::string_view bytes, std::size_t limit, int codePage);

}  // namespace platform
