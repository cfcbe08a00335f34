// The record numbers and the little-endian byte helpers of the workbook stream, shared
// by its writer and its reader.
#pragma once

#include <QColor>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace biff {

// These numbers open each record's header, so the writer, the reader and the hand-built test
// streams must agree on them.
inline constexpr std::uint16_t kBof = 0x0809;
inline constexpr std::uint16_t kEof = 0x000A;
inline constexpr std::uint16_t kCodePage = 0x0042;
inline constexpr std::uint16_t kWindow1 = 0x003D;
inline constexpr std::uint16_t kFont = 0x0031;
inline constexpr std::uint16_t kXf = 0x00E0;
inline constexpr std::uint16_t kStyle = 0x0293;
inline constexpr std::uint16_t kPalette = 0x0092;
inline constexpr std::uint16_t kBoundSheet = 0x0085;
inline constexpr std::uint16_t kSst = 0x00FC;
inline constexpr std::uint16_t kContinue = 0x003C;
inline constexpr std::uint16_t kFilePass = 0x002F;
inline constexpr std::uint16_t kDimensions = 0x0200;
inline constexpr std::uint16_t kWindow2 = 0x023E;
inline constexpr std::uint16_t kLabelSst = 0x00FD;
inline constexpr std::uint16_t kLabel = 0x0204;
inline constexpr std::uint16_t kNumber = 0x0203;
inline constexpr std::uint16_t kRk = 0x027E;
inline constexpr std::uint16_t kMulRk = 0x00BD;
inline constexpr std::uint16_t kBlank = 0x0201;
inline constexpr std::uint16_t kMulBlank = 0x00BE;

// A BOF record carries the version, then the type of the part it opens: the globals or a
// worksheet.
inline constexpr std::uint16_t kBiff8 = 0x0600;
inline constexpr std::uint16_t kGlobals = 0x0005;
inline constexpr std::uint16_t kWorksheet = 0x0010;
// The most data one record holds.
inline constexpr std::size_t kMaxRecordData = 8224;

// The palette entries 8 to 63 that a PALETTE record replaces, and the eight fixed
// colours 0 to 7 before them.
inline constexpr int kPaletteFirst = 8;
// A stored colour index is the array position plus kPaletteFirst, so position 55 is written as
// index 63.
inline constexpr int kPaletteCount = 56;
[[nodiscard]] std::array<QRgb, kPaletteCount> DefaultPalette();
[[nodiscard]] QRgb FixedColour(int index);

// Appends the low 16 bits, low byte first: 0x0809 becomes the bytes 09 08. Higher bits are dropped
// without notice.
inline void Put16(std::string& out, std::uint32_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
inline void Put32(std::string& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
// Does no range check, so the caller must know that two bytes stand at `at`. The casts to unsigned
// char keep a byte of 0x80 or more from being sign-extended over the other half.
[[nodiscard]] inline std::uint16_t Get16(std::string_view in, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) |
                                      (static_cast<unsigned char>(in[at + 1]) << 8));
}
// Needs four bytes from `at`; the high half is widened before the shift so that its top bit does
// not land in a sign bit.
[[nodiscard]] inline std::uint32_t Get32(std::string_view in, std::size_t at)
{
    return Get16(in, at) | (static_cast<std::uint32_t>(Get16(in, at + 2)) << 16);
}
// Puts a four-byte header, the record number and the data length, before the data. Nothing is
// split here, so the caller must keep the data within kMaxRecordData.
inline void PutRecord(std::string& out, std::uint16_t id, std::string_view data)
{
    Put16(out, id);
    Put16(out, static_cast<std::uint32_t>(data.size()));
    out += data;
}

}  // namespace biff
