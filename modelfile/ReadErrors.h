// The run-time error numbers that the file readers report, the same in every
// program that reads the files.
#pragma once

inline constexpr int kErrOverflow = 6;
inline constexpr int kErrSubscript = 9;
inline constexpr int kErrTypeMismatch = 13;
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrBadFileLength = 59;
inline constexpr int kErrInputPastEnd = 62;
inline constexpr int kErrPathFileAccess = 75;
inline constexpr int kErrInvalidPropertyValue = 380;
