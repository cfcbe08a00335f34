// One [Paramater] record of a model definition file: one line of comma items read as
// views of the line's text, with the counts, setting ranges, read-condition flags and
// the number fields read once as numbers.
#pragma once

#include "modelfile/SmallList.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A setting range: Min to Max when Min is below Max, else the single value Min.
struct SettingRange {
    float Max = 0.0f;
    float Min = 0.0f;
};

// A read condition: Kind "MODE", "OP" or a parameter number; Flags bit 0 "not",
// bit 1 "range" (then Extra is the upper end).
struct PrCond {
    std::string_view Kind;
    std::uint8_t Flags = 0;
    std::string_view Value;
    std::string_view Extra;
};

// Why a record line could not be read.
enum class RecordFault {
    EndsEarly,   // the line ends before the fields its counts call for
    NotANumber,  // a count, range bound, condition flags or number field holds text
    TooLarge,    // a number does not fit its field
    Negative,    // a count below 0
    LeftOver,    // fields after the last one the counts call for
};

struct RecordError {
    RecordFault Fault = RecordFault::EndsEarly;
    std::string Description;
};

// The texts are views of the text the record was read from (UTF-8), as the file
// holds them. Ranges holds the pairs of the line: RangeCount of them, or for
// RangeCount 0 the one pair the line may carry.
struct ParamRecord {
    std::int16_t CondCount = 0;
    std::string_view Pr;
    std::string_view HelpId;
    std::string_view Name;
    std::string_view Unit;
    std::array<std::string_view, 3> Min;
    std::string_view Factory;
    std::string_view FuncCode;
    std::string_view RangeCheck;
    std::int16_t RangeCount = 0;
    SmallList<SettingRange, 2> Ranges;
    std::vector<PrCond> Conds;

    // Pr, HelpId, Min, FuncCode and RangeCheck read as the numbers they stand for
    // (Integer, Integer, Single, Integer, Byte). NumberFault names the first of them
    // that is not a number of its type; the record is still read, its text kept.
    std::int16_t ParamNo = 0;
    std::int16_t HelpNo = 0;
    std::array<float, 3> Increment{};
    std::int16_t FunctionMask = 0;
    std::uint8_t NoRangeCheck = 0;
    std::optional<RecordFault> NumberFault;
};

// One record line (UTF-8, without its line end); the record's texts view `line`. A
// RangeCount 0 record may carry one pair or none: none when the read conditions then
// end exactly with the line, else one. False with the fault (and `record` unchanged)
// when a count, range bound or flags field is not a number that fits, a count is
// negative, the line ends inside the record or fields are left over.
[[nodiscard]] bool ParseParamRecord(std::string_view line, ParamRecord& record, RecordError& error);

// The same straight into `record`, a default record, for reading many lines: one pass
// over the line, the fields taken as they come; on a refusal `record` holds what was
// read before it.
[[nodiscard]] bool ReadParamRecord(std::string_view line, ParamRecord& record, RecordError& error);

// The record line in UTF-8 (without the line end): RangeCount pairs, or the one pair
// of a RangeCount 0 record that carries one.
[[nodiscard]] std::string FormatParamRecord(const ParamRecord& record);

// A number field of a record (blanks around it allowed) read into its type: nullopt
// when it is read, else NotANumber or TooLarge (and `value` unchanged).
[[nodiscard]] std::optional<RecordFault> ReadRecordNumber(std::string_view item, std::int16_t& value);
[[nodiscard]] std::optional<RecordFault> ReadRecordNumber(std::string_view item, std::uint8_t& value);
[[nodiscard]] std::optional<RecordFault> ReadRecordNumber(std::string_view item, float& value);
