#include "modelfile/ParamRecord.h"

#include "modelfile/CommaItems.h"
#include "modelfile/CommaLine.h"
#include "modelfile/NumberText.h"

#include <algorithm>
#include <limits>

namespace {

std::optional<float> ToSingle(double value)
{
    constexpr double kLargest = 3.402823e38;
    if (value > kLargest || value < -kLargest) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

// Any number field through the general reader, converted into its type.
template <typename T>
std::optional<RecordFault> ReadGeneral(std::string_view item, std::optional<T> (*convert)(double), T& value)
{
    const std::optional<double> number = WholeNumber(item);
    if (!number) {
        return RecordFault::NotANumber;
    }
    const std::optional<T> converted = convert(*number);
    if (!converted) {
        return RecordFault::TooLarge;
    }
    value = *converted;
    return std::nullopt;
}

// A whole-number field straight into its type when it is plain digits, else through
// the general reader (fractions rounded half to even, radix forms).
template <typename T>
std::optional<RecordFault> ReadWhole(const CommaItem& item, std::optional<T> (*convert)(double), T& value)
{
    if (item.Fraction != 0) {
        return ReadGeneral(item.Text, convert, value);
    }
    if (item.Plain < static_cast<double>(std::numeric_limits<T>::min()) ||
        item.Plain > static_cast<double>(std::numeric_limits<T>::max())) {
        return RecordFault::TooLarge;
    }
    value = static_cast<T>(item.Plain);
    return std::nullopt;
}

std::optional<RecordFault> ReadItemNumber(const CommaItem& item, std::int16_t& value)
{
    return ReadWhole(item, &ToInteger, value);
}

std::optional<RecordFault> ReadItemNumber(const CommaItem& item, std::uint8_t& value)
{
    return ReadWhole(item, &ToByte, value);
}

std::optional<RecordFault> ReadItemNumber(const CommaItem& item, float& value)
{
    if (item.Fraction >= 0) {
        value = static_cast<float>(item.Plain);  // at most 15 digits: within a Single's range
        return std::nullopt;
    }
    return ReadGeneral(item.Text, &ToSingle, value);
}

std::optional<RecordFault> ReadCount(const CommaItem& item, std::int16_t& count)
{
    std::int16_t value = 0;
    if (const std::optional<RecordFault> fault = ReadItemNumber(item, value)) {
        return fault;
    }
    if (value < 0) {
        return RecordFault::Negative;
    }
    count = value;
    return std::nullopt;
}

// True when `condCount` read conditions from the cursor's place end exactly with the
// line; the caller's cursor stays where it is.
bool ConditionsFillLine(CommaLineCursor line, int condCount)
{
    for (int k = 0; k < condCount; ++k) {
        std::string_view text;
        CommaItem flagsItem;
        std::uint8_t flags = 0;
        if (!line.Next(text) || !line.Next(flagsItem) || !line.Next(text) || ReadItemNumber(flagsItem, flags) ||
            ((flags & 2) != 0 && !line.Next(text))) {
            return false;
        }
    }
    return !line.More();
}

bool Refuse(RecordError& error, RecordFault fault, std::string description)
{
    error = {fault, std::move(description)};
    return false;
}

std::string Of(const ParamRecord& r)
{
    return " of parameter " + std::string(r.Pr);
}

// A number field of the head: its text into `text`, its number into `value`, the
// record's first number fault kept; false when the line has no item left.
template <typename T>
bool ReadNumberField(CommaLineCursor& line, ParamRecord& r, std::string_view& text, T& value)
{
    CommaItem item;
    if (!line.Next(item)) {
        return false;
    }
    text = item.Text;
    const std::optional<RecordFault> fault = ReadItemNumber(item, value);
    if (fault && !r.NumberFault) {
        r.NumberFault = fault;
    }
    return true;
}

// The twelve head fields of a record line, their number fields read as they come.
bool ReadHead(CommaLineCursor& line, ParamRecord& r, RecordError& error)
{
    CommaItem condCount;
    CommaItem rangeCount;
    if (!line.Next(condCount) || !ReadNumberField(line, r, r.Pr, r.ParamNo) ||
        !ReadNumberField(line, r, r.HelpId, r.HelpNo) || !line.Next(r.Name) || !line.Next(r.Unit) ||
        !ReadNumberField(line, r, r.Min[0], r.Increment[0]) || !ReadNumberField(line, r, r.Min[1], r.Increment[1]) ||
        !ReadNumberField(line, r, r.Min[2], r.Increment[2]) || !line.Next(r.Factory) ||
        !ReadNumberField(line, r, r.FuncCode, r.FunctionMask) ||
        !ReadNumberField(line, r, r.RangeCheck, r.NoRangeCheck) || !line.Next(rangeCount)) {
        return Refuse(error, RecordFault::EndsEarly, "The record ends inside its head fields.");
    }
    if (const std::optional<RecordFault> fault = ReadCount(condCount, r.CondCount)) {
        return Refuse(error, *fault, "The condition count" + Of(r) + " is not valid.");
    }
    if (const std::optional<RecordFault> fault = ReadCount(rangeCount, r.RangeCount)) {
        return Refuse(error, *fault, "The range count" + Of(r) + " is not valid.");
    }
    return true;
}

// The setting ranges: RangeCount pairs, or for RangeCount 0 none when the read
// conditions then end exactly with the line, else one. A line that ends inside them
// is refused before a range that is not a number.
bool ReadRanges(CommaLineCursor& line, ParamRecord& r, RecordError& error)
{
    const std::size_t pairs =
        r.RangeCount > 0 ? static_cast<std::size_t>(r.RangeCount) : (ConditionsFillLine(line, r.CondCount) ? 0 : 1);
    std::optional<RecordFault> fault;
    for (std::size_t k = 0; k < pairs; ++k) {
        CommaItem min;
        CommaItem max;
        if (!line.Next(min) || !line.Next(max)) {
            return Refuse(error, RecordFault::EndsEarly, "The record" + Of(r) + " ends inside its setting ranges.");
        }
        SettingRange range;
        if (!fault) {
            fault = ReadItemNumber(min, range.Min);
        }
        if (!fault) {
            fault = ReadItemNumber(max, range.Max);
        }
        r.Ranges.push_back(range);
    }
    if (fault) {
        return Refuse(error, *fault, "A setting range" + Of(r) + " is not a valid number.");
    }
    return true;
}

// The read conditions.
bool ReadConditions(CommaLineCursor& line, ParamRecord& r, RecordError& error)
{
    // A condition takes three items at least, so two commas: the line bounds the room.
    r.Conds.reserve(std::min(static_cast<std::size_t>(r.CondCount), line.Remaining() / 2 + 1));
    for (int k = 0; k < r.CondCount; ++k) {
        PrCond cond;
        CommaItem flags;
        if (!line.Next(cond.Kind) || !line.Next(flags) || !line.Next(cond.Value)) {
            return Refuse(error, RecordFault::EndsEarly, "The record" + Of(r) + " ends inside its read conditions.");
        }
        if (const std::optional<RecordFault> fault = ReadItemNumber(flags, cond.Flags)) {
            return Refuse(error, *fault, "A read condition" + Of(r) + " has no valid flags.");
        }
        if ((cond.Flags & 2) != 0 && !line.Next(cond.Extra)) {
            return Refuse(error, RecordFault::EndsEarly, "The record" + Of(r) + " ends inside a range condition.");
        }
        r.Conds.push_back(cond);
    }
    return true;
}

}  // namespace

std::optional<RecordFault> ReadRecordNumber(std::string_view item, std::int16_t& value)
{
    return ReadItemNumber(PlainDecimalItem(item), value);
}

std::optional<RecordFault> ReadRecordNumber(std::string_view item, std::uint8_t& value)
{
    return ReadItemNumber(PlainDecimalItem(item), value);
}

std::optional<RecordFault> ReadRecordNumber(std::string_view item, float& value)
{
    return ReadItemNumber(PlainDecimalItem(item), value);
}

bool ReadParamRecord(std::string_view line, ParamRecord& record, RecordError& error)
{
    CommaLineCursor items(line);
    if (!ReadHead(items, record, error) || !ReadRanges(items, record, error) || !ReadConditions(items, record, error)) {
        return false;
    }
    if (items.More()) {
        return Refuse(error, RecordFault::LeftOver, "The record" + Of(record) + " has fields left over.");
    }
    return true;
}

bool ParseParamRecord(std::string_view line, ParamRecord& record, RecordError& error)
{
    ParamRecord read;
    if (!ReadParamRecord(line, read, error)) {
        return false;
    }
    record = std::move(read);
    return true;
}

std::string FormatParamRecord(const ParamRecord& record)
{
    std::string line = std::to_string(record.CondCount);
    // A text that holds an item separator was read from double quotes; it goes back in them.
    const auto field = [&line](std::string_view text) {
        line += ',';
        const bool quoted = text.find_first_of(",\r\n") != std::string_view::npos;
        if (quoted)
            line += '"';
        line += text;
        if (quoted)
            line += '"';
    };
    for (std::string_view text : {record.Pr, record.HelpId, record.Name, record.Unit, record.Min[0], record.Min[1],
                                  record.Min[2], record.Factory, record.FuncCode, record.RangeCheck}) {
        field(text);
    }
    field(std::to_string(record.RangeCount));
    const std::size_t pairs =
        std::min(record.Ranges.size(), static_cast<std::size_t>(record.RangeCount > 0 ? record.RangeCount : 1));
    for (std::size_t k = 0; k < pairs; ++k) {
        field(SingleToText(record.Ranges[k].Min));
        field(SingleToText(record.Ranges[k].Max));
    }
    for (int k = 0; k < record.CondCount && k < static_cast<int>(record.Conds.size()); ++k) {
        const PrCond& c = record.Conds[static_cast<std::size_t>(k)];
        field(c.Kind);
        field(std::to_string(c.Flags));
        field(c.Value);
        if ((c.Flags & 2) != 0 || !c.Extra.empty()) {
            field(c.Extra);
        }
    }
    return line;
}
