#include "modelfile/ParamRecord.h"

#include "modelfile/CommaItems.h"
#include "modelfile/NumberText.h"

#include <limits>

namespace {

constexpr std::size_t kHeadFields = 12;

using Items = std::vector<CommaItem>;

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

// The position after `condCount` read conditions from `from`, or nullopt when the
// items run out or a Flags item is not a Byte.
std::optional<std::size_t> ConditionsEnd(const Items& items, std::size_t from, int condCount)
{
    std::size_t at = from;
    for (int k = 0; k < condCount; ++k) {
        std::uint8_t flags = 0;
        if (items.size() < at + 3 || ReadItemNumber(items[at + 1], flags)) {
            return std::nullopt;
        }
        at += (flags & 2) ? 4 : 3;
    }
    return at > items.size() ? std::nullopt : std::optional<std::size_t>(at);
}

// How many (min, max) pairs the line holds: RangeCount, or for RangeCount 0 none
// when the read conditions then end exactly with the line, else one.
std::size_t PairCount(const Items& items, const ParamRecord& r)
{
    if (r.RangeCount > 0) {
        return static_cast<std::size_t>(r.RangeCount);
    }
    return ConditionsEnd(items, kHeadFields, r.CondCount) == items.size() ? 0 : 1;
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

// The head fields of a record line.
bool ReadHead(const Items& items, ParamRecord& r, RecordError& error)
{
    if (items.size() < kHeadFields) {
        return Refuse(error, RecordFault::EndsEarly, "The record ends inside its head fields.");
    }
    r.Pr = items[1].Text;
    if (const std::optional<RecordFault> fault = ReadCount(items[0], r.CondCount)) {
        return Refuse(error, *fault, "The condition count" + Of(r) + " is not valid.");
    }
    r.HelpId = items[2].Text;
    r.Name = items[3].Text;
    r.Unit = items[4].Text;
    for (std::size_t k = 0; k < 3; ++k) {
        r.Min[k] = items[5 + k].Text;
    }
    r.Factory = items[8].Text;
    r.FuncCode = items[9].Text;
    r.RangeCheck = items[10].Text;
    if (const std::optional<RecordFault> fault = ReadCount(items[11], r.RangeCount)) {
        return Refuse(error, *fault, "The range count" + Of(r) + " is not valid.");
    }
    return true;
}

// The setting ranges from position `at` on; `at` ends after them.
bool ReadRanges(const Items& items, std::size_t& at, ParamRecord& r, RecordError& error)
{
    const std::size_t pairs = PairCount(items, r);
    if (items.size() < at + 2 * pairs) {
        return Refuse(error, RecordFault::EndsEarly, "The record" + Of(r) + " ends inside its setting ranges.");
    }
    r.Ranges.resize(pairs);
    for (SettingRange& range : r.Ranges) {
        std::optional<RecordFault> fault = ReadItemNumber(items[at], range.Min);
        if (!fault) {
            fault = ReadItemNumber(items[at + 1], range.Max);
        }
        if (fault) {
            return Refuse(error, *fault, "A setting range" + Of(r) + " is not a valid number.");
        }
        at += 2;
    }
    return true;
}

// The read conditions from position `at` on; `at` ends after them.
bool ReadConditions(const Items& items, std::size_t& at, ParamRecord& r, RecordError& error)
{
    r.Conds.reserve(static_cast<std::size_t>(r.CondCount));
    for (int k = 0; k < r.CondCount; ++k) {
        if (items.size() < at + 3) {
            return Refuse(error, RecordFault::EndsEarly, "The record" + Of(r) + " ends inside its read conditions.");
        }
        PrCond cond{items[at].Text, 0, items[at + 2].Text, {}};
        if (const std::optional<RecordFault> fault = ReadItemNumber(items[at + 1], cond.Flags)) {
            return Refuse(error, *fault, "A read condition" + Of(r) + " has no valid flags.");
        }
        at += 3;
        if (cond.Flags & 2) {
            if (items.size() < at + 1) {
                return Refuse(error, RecordFault::EndsEarly, "The record" + Of(r) + " ends inside a range condition.");
            }
            cond.Extra = items[at].Text;
            ++at;
        }
        r.Conds.push_back(cond);
    }
    return true;
}

// The number fields of the head items, the first fault kept.
void ReadNumberFields(const Items& items, ParamRecord& r)
{
    const auto keep = [&r](std::optional<RecordFault> fault) {
        if (fault && !r.NumberFault) {
            r.NumberFault = fault;
        }
    };
    keep(ReadItemNumber(items[1], r.ParamNo));
    keep(ReadItemNumber(items[2], r.HelpNo));
    for (std::size_t k = 0; k < 3; ++k) {
        keep(ReadItemNumber(items[5 + k], r.Increment[k]));
    }
    keep(ReadItemNumber(items[9], r.FunctionMask));
    keep(ReadItemNumber(items[10], r.NoRangeCheck));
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

bool ReadParamRecord(std::string_view line, ParamRecord& record, RecordError& error, Items& items)
{
    SplitCommaLineItems(line, items);
    std::size_t at = kHeadFields;
    if (!ReadHead(items, record, error) || !ReadRanges(items, at, record, error) ||
        !ReadConditions(items, at, record, error)) {
        return false;
    }
    if (at != items.size()) {
        return Refuse(error, RecordFault::LeftOver, "The record" + Of(record) + " has fields left over.");
    }
    ReadNumberFields(items, record);
    return true;
}

bool ParseParamRecord(std::string_view line, ParamRecord& record, RecordError& error)
{
    Items items;
    ParamRecord read;
    if (!ReadParamRecord(line, read, error, items)) {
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
