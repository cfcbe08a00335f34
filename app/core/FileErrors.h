// The run-time error numbers that the file readers and rules report, with the
// standard description of each in the language of the windows (shown by the
// start-up's table-read failure and by message 500), and the whole-file reads they share.
#pragma once

#include "modelfile/ReadErrors.h"

#include <QString>

#include <cstdint>
#include <string>

inline constexpr int kErrDivisionByZero = 11;
inline constexpr int kErrInvalidPropertyIndex = 381;

// The standard description of an error number from the current language's string
// table ("Application-defined or object-defined error" for a number without one).
[[nodiscard]] QString ErrorDescription(int number);

// The whole file as bytes; 0, or kErrFileNotFound / kErrPathFileAccess when it
// cannot be read.
[[nodiscard]] int ReadFileBytes(const QString& path, std::string& bytes);

// The same for a file whose format allows at most `limit` bytes: a larger file is
// not read (kErrBadFileLength, `bytes` unchanged).
[[nodiscard]] int ReadFileBytes(const QString& path, std::string& bytes, std::uint64_t limit);

// The first `length` bytes of the file (all of it when it is shorter) and its size,
// so a reader can take what a header announces without reading the rest.
[[nodiscard]] int ReadFileStart(const QString& path, std::uint64_t length, std::string& bytes, std::uint64_t& size);
