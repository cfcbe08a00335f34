/*
 * Turns the bytes of a model file into machine information and parameter records, and formats them
 * back into bytes. ParseModelFile reads the machine keys through an IniSection, finds the
 * parameter header in the raw bytes, then decodes the rest to UTF-8 once and splits it into lines
 * and fields. One position moves through a record from the head fields over the ranges to the
 * conditions, so those steps must run in that order. ParseModelFile, ParseParamRecord and
 * ReadMachineInfo fill a local object and hand it over only on success.
 */
#include "app/core/ModelFile.h"

#include "app/core/CommaItems.h"
#include "app/core/TextDecode.h"
#include "platform/CodePage.h"

#include <algorithm>

namespace {

// Strips blanks and tabs only; a text of nothing else gives an empty view. The result points into
// `s` and must not outlive it.
std::string_view Trim(std::string_view s)
{
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) {
        return {};
    }
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Folds only A to Z, so the result does not depend on the locale and bytes above 127 must match
// exactly.
bool EqualNoCase(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Accepts blanks around the brackets and around the name, and ignores what follows the "]". For
// "[Inverter]" the bracket is at 9, so the 8 characters from position 1 are the name.
bool SectionName(std::string_view line, std::string_view& name)
{
    std::string_view t = Trim(line);
    if (t.empty() || t.front() != '[') {
        return false;
    }
    std::size_t close = t.find(']');
    if (close == std::string_view::npos) {
        return false;
    }
    name = Trim(t.substr(1, close - 1));
    return true;
}

QString Decode(std::string_view bytes, int codePage)
{
    return DecodeQString(bytes, codePage);
}

std::string Encode(const QString& text, int codePage)
{
    return platform::EncodeCodePage(text.toStdString(), codePage);
}

// Fills a numbered list (stem0, stem1, ...) until a key is missing.
void ReadNumbered(const IniSection& inverter, const char* stem, QStringList& list, int limit = -1)
{
    // The list is cleared first, so a file without the stem's key 0 leaves it empty rather than
    // with its former items.
    list.clear();
    QString value;
    for (int n = 0; limit < 0 || n < limit; ++n) {
        // Read also fails on an empty value, so a gap ends the list: with Capacity0, Capacity1 and
        // Capacity3 present, two items are read.
        if (!inverter.Read(std::string(stem) + std::to_string(n), value)) {
            break;
        }
        list.append(value);
    }
}

}  // namespace

IniSection::IniSection(std::string_view bytes, std::string_view name, int codePage) : codePage_(codePage)
{
    bool inSection = false;
    for (std::string_view line : SplitTextLines(bytes)) {
        std::string_view section;
        if (SectionName(line, section)) {
            // The next header of whatever name ends the section, so a later section with the same
            // name adds no keys.
            if (inSection) {
                break;
            }
            inSection = EqualNoCase(section, name);
            continue;
        }
        // The split is at the first "=", so a value may itself contain that character.
        std::size_t eq = line.find('=');
        if (!inSection || eq == std::string_view::npos) {
            continue;
        }
        std::string_view value = Trim(line.substr(eq + 1));
        // A lone quote character is both front and back of its value; the length test keeps it as
        // text instead of taking it for a pair.
        if (value.size() >= 2 &&
            ((value.front() == '"' && value.back() == '"') || (value.front() == '\'' && value.back() == '\''))) {
            value = value.substr(1, value.size() - 2);
        }
        // The cut comes after the quotes are dropped, so they do not count towards the 127 bytes.
        // The code page is passed because a character may take two bytes in the Japanese page.
        value = value.substr(0, platform::SafePrefixLength(value, 127, codePage));
        keys_.emplace_back(std::string(Trim(line.substr(0, eq))), std::string(value));
    }
}

bool IniSection::Read(std::string_view key, QString& value) const
{
    for (const auto& [name, text] : keys_) {
        if (EqualNoCase(name, key)) {
            // The first key of the name decides even when it is empty: the search does not go on
            // to a later duplicate, and `value` keeps what it held.
            if (text.empty()) {
                return false;
            }
            value = Decode(text, codePage_);
            return true;
        }
    }
    return false;
}

int ModelFileCodePage(const QString& fileName)
{
    return fileName.endsWith(QStringLiteral(".INV"), Qt::CaseInsensitive) ? platform::kCodePageJapanese
                                                                          : platform::kCodePageWestern;
}

bool ReadMachineInfo(const IniSection& inverter, MachineInfo& info, QString& error)
{
    // Work goes on in a copy, so a bad parameter count found near the end leaves `info` untouched.
    MachineInfo read = info;
    QString value;
    if (!inverter.Read("Name", read.Name)) {
        return true;
    }
    // Unlike the keys below, a missing TypeCode clears the field instead of keeping the earlier
    // value.
    read.TypeCode = inverter.Read("TypeCode", value) ? value.trimmed() : QString();
    if (inverter.Read("VCapacity", value)) {
        read.VCapacity = value;
    }
    if (inverter.Read("Code", value)) {
        read.Code = value;
    }
    ReadNumbered(inverter, "Capacity", read.Capacity);
    // The currents are limited to the number of capacities: with three capacities, ICapacity3 and
    // later keys are not read. There may still be fewer currents than capacities.
    ReadNumbered(inverter, "ICapacity", read.ICapacity, static_cast<int>(read.Capacity.size()));
    ReadNumbered(inverter, "Option", read.Option);
    if (inverter.Read("Paramater", value)) {
        auto number = WholeNumber(value.toStdString());
        // Text that is no number and a number outside 16 bits both end up as an empty `count`, and
        // so share one message.
        auto count = number ? ToInteger(*number) : std::nullopt;
        if (!count) {
            error = QStringLiteral("The parameter count \"%1\" is not a number.").arg(value);
            return false;
        }
        read.Paramater = *count;
    }
    if (inverter.Read("SoftWareVersion", value)) {
        read.SoftWareVersion = value;
    }
    info = std::move(read);
    return true;
}

// Scans the raw bytes line by line, so the offset can be used before anything is decoded. When the
// header is the last line without a line end, the result is the size of `bytes`, which means a
// section without records and differs from npos.
std::size_t FindParamSection(std::string_view bytes)
{
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t lf = bytes.find('\n', pos);
        std::size_t next = lf == std::string_view::npos ? bytes.size() : lf + 1;
        std::string_view line = bytes.substr(pos, (lf == std::string_view::npos ? bytes.size() : lf) - pos);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // The comparison is exact, unlike the section names of IniSection: other letter case or a
        // trailing blank does not match.
        if (line == kParamSectionHeader) {
            return next;
        }
        pos = next;
    }
    return std::string_view::npos;
}

namespace {

// Items 0 to 11 are the head; ranges, or conditions when there are no ranges, start at item 12.
constexpr std::size_t kHeadFields = 12;

using Items = std::vector<std::string_view>;

QString Utf8(std::string_view item)
{
    return QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
}

std::optional<float> ToSingle(double value)
{
    // The bound is tested before the cast because converting a double outside the float range is
    // undefined behaviour in C++.
    constexpr double kLargest = 3.402823e38;
    if (value > kLargest || value < -kLargest) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

// Shared by the ReadRecordNumber overloads, which differ in `convert`. Parsing and conversion are
// separate steps so that text and an oversized number give different faults; `value` is written
// only after both succeed.
template <typename T>
std::optional<RecordFault> ReadNumber(std::string_view item, std::optional<T> (*convert)(double), T& value)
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

std::optional<RecordFault> ReadCount(std::string_view item, std::int16_t& count)
{
    std::int16_t value = 0;
    if (const std::optional<RecordFault> fault = ReadRecordNumber(item, value)) {
        return fault;
    }
    // A negative count must stop here, since the counts later serve as loop bounds and are cast to
    // std::size_t, where -1 would become a huge number.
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
        // The flags are the second field of a condition, so three fields must be there before they
        // are read.
        if (items.size() < at + 3 || ReadRecordNumber(items[at + 1], flags)) {
            return std::nullopt;
        }
        // Bit 1 marks a range condition, which has a fourth field for its upper end. One such
        // condition from item 12 ends at 16, a plain one at 15.
        at += (flags & 2) ? 4 : 3;
    }
    // The loop checks for three fields only, so a last range condition without its fourth field is
    // caught here.
    return at > items.size() ? std::nullopt : std::optional<std::size_t>(at);
}

// How many (min, max) pairs the line holds: RangeCount, or for RangeCount 0 none
// when the read conditions then end exactly with the line, else one.
std::size_t PairCount(const Items& items, const ParamRecord& r)
{
    if (r.RangeCount > 0) {
        return static_cast<std::size_t>(r.RangeCount);
    }
    // An empty optional never equals a size, so conditions that cannot be read count as one pair.
    // With both counts 0, a line of 12 items has no pair and a line of 14 has one.
    return ConditionsEnd(items, kHeadFields, r.CondCount) == items.size() ? 0 : 1;
}

// Returns false so that a reader can record the fault and leave in one statement.
bool Refuse(RecordError& error, RecordFault fault, const QString& description)
{
    error = {fault, description};
    return false;
}

// The head fields of a record line.
bool ReadHead(const Items& items, ParamRecord& r, RecordError& error)
{
    if (items.size() < kHeadFields) {
        return Refuse(error, RecordFault::EndsEarly, QStringLiteral("The record ends inside its head fields."));
    }
    // The parameter number is taken before the count in front of it, because the message about a
    // bad count names the parameter.
    r.Pr = Utf8(items[1]);
    if (const std::optional<RecordFault> fault = ReadCount(items[0], r.CondCount)) {
        return Refuse(error, *fault, QStringLiteral("The condition count of parameter %1 is not valid.").arg(r.Pr));
    }
    r.HelpId = Utf8(items[2]);
    r.Name = Utf8(items[3]);
    r.Unit = Utf8(items[4]);
    for (std::size_t k = 0; k < 3; ++k) {
        r.Min[k] = Utf8(items[5 + k]);
    }
    r.Factory = Utf8(items[8]);
    r.FuncCode = Utf8(items[9]);
    r.RangeCheck = Utf8(items[10]);
    if (const std::optional<RecordFault> fault = ReadCount(items[11], r.RangeCount)) {
        return Refuse(error, *fault, QStringLiteral("The range count of parameter %1 is not valid.").arg(r.Pr));
    }
    return true;
}

// The setting ranges from position `at` on; `at` ends after them.
bool ReadRanges(const Items& items, std::size_t& at, ParamRecord& r, RecordError& error)
{
    const std::size_t pairs = PairCount(items, r);
    // Checking the room for the pairs at once lets the loop index two items per pass without
    // further tests.
    if (items.size() < at + 2 * pairs) {
        return Refuse(error, RecordFault::EndsEarly,
                      QStringLiteral("The record of parameter %1 ends inside its setting ranges.").arg(r.Pr));
    }
    for (std::size_t k = 0; k < pairs; ++k) {
        SettingRange range;
        // The line gives the minimum before the maximum, the reverse of the member order in
        // SettingRange, so the members are filled by name.
        std::optional<RecordFault> fault = ReadRecordNumber(items[at], range.Min);
        if (!fault) {
            fault = ReadRecordNumber(items[at + 1], range.Max);
        }
        if (fault) {
            return Refuse(error, *fault,
                          QStringLiteral("A setting range of parameter %1 is not a valid number.").arg(r.Pr));
        }
        r.Ranges.push_back(range);
        at += 2;
    }
    return true;
}

// The read conditions from position `at` on; `at` ends after them.
bool ReadConditions(const Items& items, std::size_t& at, ParamRecord& r, RecordError& error)
{
    for (int k = 0; k < r.CondCount; ++k) {
        if (items.size() < at + 3) {
            return Refuse(error, RecordFault::EndsEarly,
                          QStringLiteral("The record of parameter %1 ends inside its read conditions.").arg(r.Pr));
        }
        PrCond cond{Utf8(items[at]), 0, Utf8(items[at + 2]), QString()};
        if (const std::optional<RecordFault> fault = ReadRecordNumber(items[at + 1], cond.Flags)) {
            return Refuse(error, *fault,
                          QStringLiteral("A read condition of parameter %1 has no valid flags.").arg(r.Pr));
        }
        at += 3;
        // The fourth field is taken by the flag and not by what the field holds, in step with
        // ConditionsEnd.
        if (cond.Flags & 2) {
            if (items.size() < at + 1) {
                return Refuse(error, RecordFault::EndsEarly,
                              QStringLiteral("The record of parameter %1 ends inside a range condition.").arg(r.Pr));
            }
            cond.Extra = Utf8(items[at]);
            ++at;
        }
        r.Conds.push_back(std::move(cond));
    }
    return true;
}

// One record line already in UTF-8 (no delimiter byte occurs inside a character of
// either code page, so a whole section can be decoded before it is split).
bool ParseUtf8Record(std::string_view line, ParamRecord& record, RecordError& error)
{
    const Items items = SplitCommaLineViews(line);
    ParamRecord r;
    std::size_t at = kHeadFields;
    // The order matters: the head supplies the counts that the other two need, and ReadRanges
    // moves `at` to the first condition. The first refusal skips the rest and keeps its own fault.
    if (!ReadHead(items, r, error) || !ReadRanges(items, at, r, error) || !ReadConditions(items, at, r, error)) {
        return false;
    }
    // A line longer than its counts call for is refused, since its fields may have been assigned
    // to the wrong members.
    if (at != items.size()) {
        return Refuse(error, RecordFault::LeftOver,
                      QStringLiteral("The record of parameter %1 has fields left over.").arg(r.Pr));
    }
    record = std::move(r);
    return true;
}

// Drops the fault kind for callers that only show a message; `error` is not touched on success.
bool ParseUtf8Record(std::string_view line, ParamRecord& record, QString& error)
{
    RecordError failure;
    if (ParseUtf8Record(line, record, failure)) {
        return true;
    }
    error = failure.Description;
    return false;
}

}  // namespace

std::optional<RecordFault> ReadRecordNumber(std::string_view item, std::int16_t& value)
{
    return ReadNumber(item, &ToInteger, value);
}

std::optional<RecordFault> ReadRecordNumber(std::string_view item, std::uint8_t& value)
{
    return ReadNumber(item, &ToByte, value);
}

std::optional<RecordFault> ReadRecordNumber(std::string_view item, float& value)
{
    return ReadNumber(item, &ToSingle, value);
}

bool ParseParamRecord(std::string_view line, int codePage, ParamRecord& record, RecordError& error)
{
    // The decoded text is a temporary that lasts until the call returns. The record copies its
    // fields into QStrings, so no view into that text is left behind.
    return ParseUtf8Record(DecodeText(line, codePage), record, error);
}

bool ParseParamRecord(std::string_view line, int codePage, ParamRecord& record, QString& error)
{
    return ParseUtf8Record(DecodeText(line, codePage), record, error);
}

bool ParseModelFile(std::string_view bytes, int codePage, ModelFileContents& out, QString& error)
{
    ModelFileContents read;
    // A file without a Name still passes this step with empty machine information, and its records
    // are read as usual.
    if (!ReadMachineInfo(IniSection(bytes, "Inverter", codePage), read.Info, error)) {
        return false;
    }
    std::size_t start = FindParamSection(bytes);
    if (start == std::string_view::npos) {
        error = QStringLiteral("The file has no parameter section.");
        return false;
    }
    // `lines` holds views into this string, so it must stay alive and unchanged until the loop is
    // done.
    const std::string section = DecodeText(bytes.substr(start), codePage);
    const std::vector<std::string_view> lines = SplitTextLines(section);
    read.Records.reserve(lines.size());
    for (std::string_view line : lines) {
        if (Trim(line).empty()) {
            continue;
        }
        ParamRecord record;
        // One malformed record refuses the whole file; the records read before it are dropped with
        // `read`.
        if (!ParseUtf8Record(line, record, error)) {
            return false;
        }
        read.Records.push_back(std::move(record));
    }
    out = std::move(read);
    return true;
}

bool ReadParamNumbers(std::string_view bytes, std::vector<int>& numbers)
{
    std::size_t start = FindParamSection(bytes);
    if (start == std::string_view::npos) {
        return false;
    }
    // Cleared only once the header is found, so a false result leaves the caller's list as it was.
    numbers.clear();
    for (std::string_view line : SplitTextLines(bytes.substr(start))) {
        if (Trim(line).empty()) {
            continue;
        }
        std::vector<std::string_view> items = SplitCommaLineViews(line);
        auto number = items.size() > 1 ? ToInteger(LeadingNumber(items[1])) : std::nullopt;
        // A line without a usable number still adds a 0, so entry k belongs to the k-th line that
        // is not blank.
        numbers.push_back(number ? *number : 0);
    }
    return true;
}

// Seven digits hide the error of widening a float: 0.1f is about 0.10000000149 as a double and is
// written as "0.1".
QString SingleToText(float value)
{
    return QString::number(static_cast<double>(value), 'g', 7);
}

std::string FormatParamRecord(const ParamRecord& record, int codePage)
{
    // These twelve fields must keep the order in which ReadHead takes them by index.
    QStringList fields{QString::number(record.CondCount),
                       record.Pr,
                       record.HelpId,
                       record.Name,
                       record.Unit,
                       record.Min[0],
                       record.Min[1],
                       record.Min[2],
                       record.Factory,
                       record.FuncCode,
                       record.RangeCheck,
                       QString::number(record.RangeCount)};
    // The smaller of stored and declared pairs keeps the index inside Ranges. With RangeCount 0,
    // an empty list writes no pair and a list of one writes that pair.
    const std::size_t pairs =
        std::min(record.Ranges.size(), static_cast<std::size_t>(record.RangeCount > 0 ? record.RangeCount : 1));
    for (std::size_t k = 0; k < pairs; ++k) {
        fields << SingleToText(record.Ranges[k].Min) << SingleToText(record.Ranges[k].Max);
    }
    for (int k = 0; k < record.CondCount && k < static_cast<int>(record.Conds.size()); ++k) {
        const PrCond& c = record.Conds[static_cast<std::size_t>(k)];
        fields << c.Kind << QString::number(c.Flags) << c.Value;
        if (!c.Extra.isEmpty()) {
            fields << c.Extra;
        }
    }
    return Encode(fields.join(QLatin1Char(',')), codePage);
}

std::string FormatModelFile(const MachineInfo& info, const std::vector<ParamRecord>& records, int codePage)
{
    // The machine keys must come before the parameter header, since IniSection stops at the next
    // section line.
    std::string out = "[Inverter]\r\n";
    auto key = [&](const QString& name, const QString& value) {
        out += Encode(name + QLatin1Char('=') + value, codePage) + "\r\n";
    };
    key(QStringLiteral("Name"), info.Name);
    key(QStringLiteral("TypeCode"), info.TypeCode);
    key(QStringLiteral("VCapacity"), info.VCapacity);
    key(QStringLiteral("Code"), info.Code);
    for (int i = 0; i < info.Capacity.size(); ++i) {
        key(QStringLiteral("Capacity%1").arg(i), info.Capacity[i]);
        // QStringList::value gives an empty text past the end, so a capacity without a current is
        // written as an empty key, which Read treats as missing.
        key(QStringLiteral("ICapacity%1").arg(i), info.ICapacity.value(i));
    }
    for (int j = 0; j < info.Option.size(); ++j) {
        key(QStringLiteral("Option%1").arg(j), info.Option[j]);
    }
    key(QStringLiteral("SoftWareVersion"), info.SoftWareVersion);
    // The count comes from the records being written; info.Paramater is not used.
    key(QStringLiteral("Paramater"), QString::number(records.size()));
    out += std::string(kParamSectionHeader) + "\r\n";
    for (const ParamRecord& record : records) {
        out += FormatParamRecord(record, codePage) + "\r\n";
    }
    return out;
}
