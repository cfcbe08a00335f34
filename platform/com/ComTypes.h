// The basic types of the component runtime: fixed-width integers under the names
// the interfaces use, wide (UTF-16) characters and the HRESULT codes.
#pragma once

#include <cstdint>

using HRESULT = std::int32_t;
using LONG = std::int32_t;
using SHORT = std::int16_t;
using ULONG = std::uint32_t;
using DWORD = std::uint32_t;
using WORD = std::uint16_t;
using UINT = std::uint32_t;
using BOOL = std::int32_t;
using LCID = std::uint32_t;
using DISPID = std::int32_t;
using MEMBERID = DISPID;
using VARTYPE = std::uint16_t;
using VARIANT_BOOL = std::int16_t;

using OLECHAR = char16_t;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
using LPWSTR = OLECHAR*;
using LPCWSTR = const OLECHAR*;
using BSTR = OLECHAR*;

// Tests only the sign, so S_FALSE counts as success too; compare with S_OK where the difference
// matters.
[[nodiscard]] constexpr bool SUCCEEDED(HRESULT hr)
{
    return hr >= 0;
}
[[nodiscard]] constexpr bool FAILED(HRESULT hr)
{
    return hr < 0;
}
// Failure codes have the top bit set, which the cast turns into the sign: 0x80004005 becomes
// -2147467259, and FAILED sees a negative number.
[[nodiscard]] constexpr HRESULT MakeHresult(std::uint32_t bits)
{
    return static_cast<HRESULT>(bits);
}

inline constexpr HRESULT S_OK = 0;
// A success with a different answer, as when CoGetTreatAsClass finds no rerouting.
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = MakeHresult(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = MakeHresult(0x80004002);
inline constexpr HRESULT E_POINTER = MakeHresult(0x80004003);
inline constexpr HRESULT E_FAIL = MakeHresult(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = MakeHresult(0x8000FFFF);
inline constexpr HRESULT E_ACCESSDENIED = MakeHresult(0x80070005);
inline constexpr HRESULT E_OUTOFMEMORY = MakeHresult(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = MakeHresult(0x80070057);
// ComObject::Create returns this when an outer object asks for anything but IUnknown.
inline constexpr HRESULT CLASS_E_NOAGGREGATION = MakeHresult(0x80040110);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = MakeHresult(0x80040111);
// CoGetTreatAsClass returns this when the TreatAs text does not parse as a class identifier.
inline constexpr HRESULT REGDB_E_READREGDB = MakeHresult(0x80040150);
inline constexpr HRESULT REGDB_E_WRITEREGDB = MakeHresult(0x80040151);
inline constexpr HRESULT REGDB_E_KEYMISSING = MakeHresult(0x80040152);
// CoGetClassObject also returns this when the context leaves out CLSCTX_INPROC_SERVER.
inline constexpr HRESULT REGDB_E_CLASSNOTREG = MakeHresult(0x80040154);
// CLSIDFromProgID gives this both for a malformed program identifier and for one with no usable
// CLSID entry.
inline constexpr HRESULT CO_E_CLASSSTRING = MakeHresult(0x800401F3);
// Covers a server path that is not absolute as well as a library that dlopen cannot load.
inline constexpr HRESULT CO_E_DLLNOTFOUND = MakeHresult(0x800401F8);
// The library did load, but the entry point looked up by name is not in it.
inline constexpr HRESULT CO_E_ERRORINDLL = MakeHresult(0x800401F9);
inline constexpr HRESULT TYPE_E_ELEMENTNOTFOUND = MakeHresult(0x8002802B);
inline constexpr HRESULT DISP_E_UNKNOWNINTERFACE = MakeHresult(0x80020001);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = MakeHresult(0x80020003);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = MakeHresult(0x80020004);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = MakeHresult(0x80020005);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = MakeHresult(0x80020006);
inline constexpr HRESULT DISP_E_NONAMEDARGS = MakeHresult(0x80020007);
inline constexpr HRESULT DISP_E_EXCEPTION = MakeHresult(0x80020009);
inline constexpr HRESULT DISP_E_OVERFLOW = MakeHresult(0x8002000A);
inline constexpr HRESULT DISP_E_BADINDEX = MakeHresult(0x8002000B);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = MakeHresult(0x8002000E);
