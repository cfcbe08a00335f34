// COM strings (BSTR: UTF-16 text with its byte length stored before the first
// character and a terminating zero), the task allocator, and conversions between
// UTF-16 and the program's UTF-8.
#pragma once

#include "platform/com/ComTypes.h"

#include <cstddef>
#include <string>
#include <string_view>

// The string functions and the task allocator keep plain C names, so that every
// server exports them to clients written in C as well.
extern "C" {
// A new BSTR holding a copy of `text` up to its terminator; nullptr for nullptr or no memory.
[[nodiscard]] BSTR SysAllocString(const OLECHAR* text);
// A new BSTR of `length` characters copied from `text` (left zero when `text` is nullptr).
[[nodiscard]] BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
void SysFreeString(BSTR text);
// Number of characters; 0 for nullptr.
[[nodiscard]] UINT SysStringLen(BSTR text);

[[nodiscard]] void* CoTaskMemAlloc(std::size_t bytes);
void CoTaskMemFree(void* block);
}

namespace comrt {

// Characters before the terminator; 0 for nullptr.
[[nodiscard]] std::size_t WideLength(const OLECHAR* text);

// UTF-16 to UTF-8 and back; unpaired surrogates and invalid bytes become U+FFFD.
[[nodiscard]] std::string ToUtf8(std::u16string_view text);
[[nodiscard]] std::u16string ToUtf16(std::string_view text);

// A task-allocated, terminated copy; nullptr for no memory.
[[nodiscard]] LPWSTR TaskStringCopy(std::u16string_view text);

// A BSTR copy of the text (an empty BSTR for empty text); nullptr for no memory.
[[nodiscard]] BSTR BstrFromUtf8(std::string_view text);

}  // namespace comrt
