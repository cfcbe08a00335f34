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

// The number readers below return true with `value` set, or false with the fault
// (and `value` unchanged): a plain fault code, cheaper to hand back than an optional.

// Any number field through the general reader, converted into its type.
template <typename T>
bool ReadGeneral(std::string_view item, std::optional<T> (*convert)(double), T& value, RecordFault& fault)
{
    const std::optional<double> number = WholeNumber(item);
    if (!number) {
        fault = RecordFault::NotANumber;
        return false;
    }
    const std::optional<T> converted = convert(*number);
    if (!converted) {
        fault = RecordFault::TooLarge;
        return false;
    }
    value = *converted;
    return true;
}

// A whole-number field straight into its type when it is plain digits, else through
// the general reader (fractions rounded half to even, radix forms).
template <typename T>
bool ReadWhole(const CommaItem& item, std::optional<T> (*convert)(double), T& value, RecordFault& fault)
{
    if (item.Fraction != 0) {
        return ReadGeneral(item.Text, convert, value, fault);
    }
    if (item.Plain < static_cast<double>(std::numeric_limits<T>::min()) ||
        item.Plain > static_cast<double>(std::numeric_limits<T>::max())) {
        fault = RecordFault::TooLarge;
        return false;
    }
    value = static_cast<T>(item.Plain);
    return true;
}

bool ReadItemNumber(const CommaItem& item, std::int16_t& value, RecordFault& fault)
{
    return ReadWhole(item, &ToInteger, value, fault);
}

bool ReadItemNumber(const CommaItem& item, std::uint8_t& value, RecordFault& fault)
{
    return ReadWhole(item, &ToByte, value, fault);
}

bool ReadItemNumber(const CommaItem& item, float& value, RecordFault& fault)
{
    if (item.Fraction >= 0) {
        value = static_cast<float>(item.Plain);  // at most 15 digits: within a Single's range
        return true;
    }
    return ReadGeneral(item.Text, &ToSingle, value, fault);
}

bool ReadCount(const CommaItem& item, std::int16_t& count, RecordFault& fault)
{
    std::int16_t value = 0;
    if (!ReadItemNumber(item, value, fault)) {
        return false;
    }
    if (value < 0) {
        fault = RecordFault::Negative;
        return false;
    }
    count = value;
    return true;
}

// The public form of a number read: nullopt when read, else the fault.
template <typename T>
std::optional<RecordFault> FaultOf(std::string_view item, T& value)
{
    RecordFault fault = RecordFault::NotANumber;
    if (ReadItemNumber(PlainDecimalItem(item), value, fault)) {
        return std::nullopt;
    }
    return fault;
}

// True when `condCount` read conditions from the cursor's place end exactly with the
// line; the caller's cursor stays where it is.
bool ConditionsFillLine(CommaLineCursor line, int condCount)
{
    for (int k = 0; k < condCount; ++k) {
        std::string_view text;
        CommaItem flagsItem;
        std::uint8_t flags = 0;
        RecordFault fault = RecordFault::NotANumber;
        if (!line.Next(text) || !line.Next(flagsItem) || !line.Next(text) || !ReadItemNumber(flagsItem, flags, fault) ||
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
    RecordFault fault = RecordFault::NotANumber;
    if (!ReadItemNumber(item, value, fault) && !r.NumberFault) {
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
    RecordFault fault = RecordFault::NotANumber;
    if (!ReadCount(condCount, r.CondCount, fault)) {
        return Refuse(error, fault, "The condition count" + Of(r) + " is not valid.");
    }
    if (!ReadCount(rangeCount, r.RangeCount, fault)) {
        return Refuse(error, fault, "The range count" + Of(r) + " is not valid.");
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
    bool numbers = true;
    RecordFault fault = RecordFault::NotANumber;
    for (std::size_t k = 0; k < pairs; ++k) {
        CommaItem min;
        CommaItem max;
        if (!line.Next(min) || !line.Next(max)) {
            return Refuse(error, RecordFault::EndsEarly, "The record" + Of(r) + " ends inside its setting ranges.");
        }
        SettingRange range;
        numbers = numbers && ReadItemNumber(min, range.Min, fault) && ReadItemNumber(max, range.Max, fault);
        r.Ranges.push_back(range);
    }
    if (!numbers) {
        return Refuse(error, fault, "A setting range" + Of(r) + " is not a valid number.");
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
        RecordFault fault = RecordFault::NotANumber;
        if (!ReadItemNumber(flags, cond.Flags, fault)) {
            return Refuse(error, fault, "A read condition" + Of(r) + " has no valid flags.");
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
    return FaultOf(item, value);
}

std::optional<RecordFault> ReadRecordNumber(std::string_view item, std::uint8_t& value)
{
    return FaultOf(item, value);
}

std::optional<RecordFault> ReadRecordNumber(std::string_view item, float& value)
{
    return FaultOf(item, value);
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
