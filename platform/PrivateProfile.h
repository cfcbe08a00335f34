// INI files read and written the way the desktop's private-profile functions do:
// section and key names without regard to case, the first match wins, values cut
// to the caller's buffer, writes that keep every other byte of the file.
// Files are 8-bit text in a code page; the program's side is UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The value of `key` in `section`, or `defaultValue` when the file, the section
// or the key is missing. Blanks around the value are removed, and so is one pair
// of enclosing quotes. The result is cut to `bufferSize` - 1 bytes of the file's
// code page (never inside a double-byte character), as a buffer of that size would.
[[nodiscard]] std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                                  std::string_view defaultValue, std::size_t bufferSize,
                                                  const std::string& path, int codePage);

// Sets `key` in `section` to `value`, creating the file, the section or the key
// as needed. Every other line stays as it was; new lines end in CR LF. The file is
// replaced through a temporary file, so a failed write leaves it whole.
// Returns false when the file could not be read or written, or is marked read-only.
[[nodiscard]] bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                                             const std::string& path, int codePage);

// True when WritePrivateProfileString can replace `path`: it is a file or missing, not
// marked read-only, and its folder takes a new file.
[[nodiscard]] bool CanWritePrivateProfile(const std::string& path);

}  // namespace platform
