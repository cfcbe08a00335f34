// One model definition file (*.INV Japanese, *.INE English) read from or written to
// bytes: the [Inverter] machine information and the [Paramater] records, one record
// per line. Needs none of the program's globals, so every program that reads or
// writes these files (main program, editor, drive simulator) uses it.
#pragma once

#include "modelfile/MachineInfo.h"
#include "modelfile/ParamRecord.h"
#include "modelfile/RecycledBlocks.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The header line of the parameter section.
inline constexpr std::string_view kParamSectionHeader = "[Paramater]";

// The largest model file a reader takes: room for the most parameters a file can
// count (32767) at 512 bytes a record, where the largest shipped record is about 110.
inline constexpr std::uint64_t kMaxModelFileSize = 32767ull * 512;

// The records of a file and the text they view, in blocks that the next file read
// reuses once these are released.
using ParamRecords = std::vector<ParamRecord, RecycledAllocator<ParamRecord>>;
using ModelText = std::basic_string<char, std::char_traits<char>, RecycledAllocator<char>>;

// A whole file read once: the machine information and every record line after
// "[Paramater]". The records' texts view Text, the record section decoded to UTF-8,
// which copies of the contents share.
struct ModelFileContents {
    MachineInfo Info;
    ParamRecords Records;
    std::shared_ptr<const ModelText> Text;
    // The record that ended the reading, when one could not be read; Records then
    // holds those before it.
    std::optional<RecordError> Stop;
};

// 932 for a name ending in ".INV" (any case), else 1252.
[[nodiscard]] int ModelFileCodePage(std::string_view fileName);

// The offset just past the "[Paramater]" line (exact match), or npos.
[[nodiscard]] std::size_t FindParamSection(std::string_view bytes);

// Blank lines in the record section are skipped. False with a description when the
// machine information is refused or the file has no "[Paramater]" line (`out`
// unchanged), when a record is malformed (`out` holds the records before it and Stop
// why), or when the file holds fewer records than its Paramater count (`out` holds
// them all).
[[nodiscard]] bool ParseModelFile(std::string_view bytes, int codePage, ModelFileContents& out, std::string& error);

// The whole file in `codePage`, CR LF after every line; Paramater written as the
// record count.
[[nodiscard]] std::string FormatModelFile(const MachineInfo& info, std::span<const ParamRecord> records, int codePage);
