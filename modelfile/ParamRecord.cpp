#include "modelfile/ParamRecord.h"

#include "modelfile/CommaItems.h"
#include "modelfile/NumberText.h"

#include <limits>

namespace {

constexpr std::size_t kHeadFields = 12;

using Items = std::vector<std::string_view>;

std::optional<float> ToSingle(double value)
{
    constexpr double kLargest = 3.402823e38;
    if (value > kLargest || value < -kLargest) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Decimal digits that always fit a double's mantissa exactly, and the powers of ten
// that are exact doubles up to that many fraction digits.
constexpr int kExactDigits = 15;
constexpr double kPowersOfTen[kExactDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A plain decimal field, as nearly every field is written: an optional sign, digits
// and at most one decimal point, blanks around it allowed. Read straight from the
// text into `value` (`fraction` digits after the point); false for anything else,
// which the general reader then decides.
bool ReadPlain(std::string_view item, double& value, int& fraction)
{
    const char* p = item.data();
    const char* end = p + item.size();
    if (p < end && (IsBlank(*p) || IsBlank(end[-1]))) {
        while (p < end && IsBlank(*p)) {
            ++p;
        }
        while (end > p && IsBlank(end[-1])) {
            --end;
        }
    }
    if (p == end || end - p > kExactDigits + 2) {
        return false;
    }
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') {
        ++p;
    }
    const char* point = nullptr;
    const char* const first = p;
    std::uint64_t digits = 0;
    for (; p < end; ++p) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
        if (digit < 10) {
            digits = digits * 10 + digit;
        } else if (*p == '.' && !point) {
            point = p;
        } else {
            return false;
        }
    }
    const auto count = static_cast<int>(end - first) - (point ? 1 : 0);
    if (count == 0 || count > kExactDigits) {
        return false;
    }
    // Few enough digits to be exact in a double: one correctly rounded division, as
    // the general reader does.
    fraction = point ? static_cast<int>(end - point - 1) : 0;
    value = fraction == 0 ? static_cast<double>(digits) : static_cast<double>(digits) / kPowersOfTen[fraction];
    value = negative ? -value : value;
    return true;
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
std::optional<RecordFault> ReadWhole(std::string_view item, std::optional<T> (*convert)(double), T& value)
{
    double plain = 0.0;
    int fraction = 0;
    if (!ReadPlain(item, plain, fraction) || fraction != 0) {
        return ReadGeneral(item, convert, value);
    }
    if (plain < static_cast<double>(std::numeric_limits<T>::min()) ||
        plain > static_cast<double>(std::numeric_limits<T>::max())) {
        return RecordFault::TooLarge;
    }
    value = static_cast<T>(plain);
    return std::nullopt;
}

std::optional<RecordFault> ReadCount(std::string_view item, std::int16_t& count)
{
    std::int16_t value = 0;
    if (const std::optional<RecordFault> fault = ReadRecordNumber(item, value)) {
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
        if (items.size() < at + 3 || ReadRecordNumber(items[at + 1], flags)) {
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
    r.Pr = items[1];
    if (const std::optional<RecordFault> fault = ReadCount(items[0], r.CondCount)) {
        return Refuse(error, *fault, "The condition count" + Of(r) + " is not valid.");
    }
    r.HelpId = items[2];
    r.Name = items[3];
    r.Unit = items[4];
    for (std::size_t k = 0; k < 3; ++k) {
        r.Min[k] = items[5 + k];
    }
    r.Factory = items[8];
    r.FuncCode = items[9];
    r.RangeCheck = items[10];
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
        std::optional<RecordFault> fault = ReadRecordNumber(items[at], range.Min);
        if (!fault) {
            fault = ReadRecordNumber(items[at + 1], range.Max);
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
        PrCond cond{items[at], 0, items[at + 2], {}};
        if (const std::optional<RecordFault> fault = ReadRecordNumber(items[at + 1], cond.Flags)) {
            return Refuse(error, *fault, "A read condition" + Of(r) + " has no valid flags.");
        }
        at += 3;
        if (cond.Flags & 2) {
            if (items.size() < at + 1) {
                return Refuse(error, RecordFault::EndsEarly, "The record" + Of(r) + " ends inside a range condition.");
            }
            cond.Extra = items[at];
            ++at;
        }
        r.Conds.push_back(cond);
    }
    return true;
}

// The number fields, the first fault kept.
void ReadNumberFields(ParamRecord& r)
{
    const auto keep = [&r](std::optional<RecordFault> fault) {
        if (fault && !r.NumberFault) {
            r.NumberFault = fault;
        }
    };
    keep(ReadRecordNumber(r.Pr, r.ParamNo));
    keep(ReadRecordNumber(r.HelpId, r.HelpNo));
    for (std::size_t k = 0; k < 3; ++k) {
        keep(ReadRecordNumber(r.Min[k], r.Increment[k]));
    }
    keep(ReadRecordNumber(r.FuncCode, r.FunctionMask));
    keep(ReadRecordNumber(r.RangeCheck, r.NoRangeCheck));
}

}  // namespace

std::optional<RecordFault> ReadRecordNumber(std::string_view item, std::int16_t& value)
{
    return ReadWhole(item, &ToInteger, value);
}

std::optional<RecordFault> ReadRecordNumber(std::string_view item, std::uint8_t& value)
{
    return ReadWhole(item, &ToByte, value);
}

std::optional<RecordFault> ReadRecordNumber(std::string_view item, float& value)
{
    double plain = 0.0;
    int fraction = 0;
    if (ReadPlain(item, plain, fraction)) {
        value = static_cast<float>(plain);  // at most 15 digits: within a Single's range
        return std::nullopt;
    }
    return ReadGeneral(item, &ToSingle, value);
}

bool ReadParamRecord(std::string_view line, ParamRecord& record, RecordError& error, Items& items)
{
    SplitCommaLineViews(line, items);
    std::size_t at = kHeadFields;
    if (!ReadHead(items, record, error) || !ReadRanges(items, at, record, error) ||
        !ReadConditions(items, at, record, error)) {
        return false;
    }
    if (at != items.size()) {
        return Refuse(error, RecordFault::LeftOver, "The record" + Of(record) + " has fields left over.");
    }
    ReadNumberFields(record);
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
        if (!c.Extra.empty()) {
            field(c.Extra);
        }
    }
    return line;
}
