#include "app/params/ParamDefReader.h"

#include "app/core/CommaItems.h"
#include "app/core/FileErrors.h"
#include "app/core/ModelFiles.h"
#include "app/params/FormatByIncrement.h"
#include "platform/CodePage.h"

#include <optional>
#include <string>

namespace {

constexpr std::size_t kHeadFields = 12;

[[noreturn]] void Fail(int number)
{
    throw DefReadError{number, ErrorDescription(number)};
}

using Items = std::vector<std::string>;

double Number(const std::string& item)
{
    const std::optional<double> n = WholeNumber(item);
    if (!n) {
        Fail(kErrTypeMismatch);
    }
    return *n;
}

std::int16_t Integer(const std::string& item)
{
    const std::optional<std::int16_t> v = ToInteger(Number(item));
    if (!v) {
        Fail(kErrOverflow);
    }
    return *v;
}

std::uint8_t Byte(const std::string& item)
{
    const std::optional<std::uint8_t> v = ToByte(Number(item));
    if (!v) {
        Fail(kErrOverflow);
    }
    return *v;
}

std::int16_t Count(const std::string& item)
{
    const std::int16_t n = Integer(item);
    if (n < 0) {
        Fail(kErrSubscript);
    }
    return n;
}

float Single(const std::string& item)
{
    const double v = Number(item);
    if (v > 3.402823e38 || v < -3.402823e38) {
        Fail(kErrOverflow);
    }
    return static_cast<float>(v);
}

// The position after `condCount` conditions read from `from`, or nullopt when the
// items run out or a Flags item is not a Byte.
std::optional<std::size_t> ConditionsEnd(const Items& items, std::size_t from, int condCount)
{
    std::size_t at = from;
    for (int k = 0; k < condCount; ++k) {
        if (items.size() < at + 3) {
            return std::nullopt;
        }
        const std::optional<double> flagNumber = WholeNumber(items[at + 1]);
        const std::optional<std::uint8_t> flags = flagNumber ? ToByte(*flagNumber) : std::nullopt;
        if (!flags) {
            return std::nullopt;
        }
        at += (*flags & 2) ? 4 : 3;
    }
    return at > items.size() ? std::nullopt : std::optional<std::size_t>(at);
}

// How many (min, max) pairs the record holds. RangeCount 0 may carry one pair or
// none: the reading whose conditions end exactly with the line wins, none first.
int PairCount(const Items& items, int rangeCount, int condCount)
{
    if (rangeCount > 1) {
        return rangeCount;
    }
    if (rangeCount == 0 && ConditionsEnd(items, kHeadFields, condCount) == items.size()) {
        return 0;
    }
    return 1;
}

QString Decode(const std::string& item, int codePage)
{
    return QString::fromStdString(platform::DecodeCodePage(item, codePage));
}

ParamDef ParseRecord(const Items& items, int codePage)
{
    if (items.size() < kHeadFields) {
        Fail(kErrInputPastEnd);
    }
    ParamDef def;
    def.CondCount = Count(items[0]);
    def.ParamNo = Integer(items[1]);
    def.HelpId = Integer(items[2]);
    def.Name = Decode(items[3], codePage);
    def.Unit = Decode(items[4], codePage);
    for (std::size_t k = 0; k < 3; ++k) {
        def.Increment[k] = Single(items[5 + k]);
    }
    def.FactoryText = NormaliseFactoryText(items[8]);
    def.FunctionMask = Integer(items[9]);
    def.RangeCheck = Byte(items[10]);
    def.RangeCount = Count(items[11]);

    const int pairs = PairCount(items, def.RangeCount, def.CondCount);
    def.Ranges.assign(static_cast<std::size_t>(def.RangeCount) + 1, ParamRange{});
    std::size_t at = kHeadFields;
    if (items.size() < at + 2 * static_cast<std::size_t>(pairs)) {
        Fail(kErrInputPastEnd);
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(pairs); ++k) {
        def.Ranges[k].Min = Single(items[at]);
        def.Ranges[k].Max = Single(items[at + 1]);
        at += 2;
    }
    for (int k = 0; k < def.CondCount; ++k) {
        if (items.size() < at + 3) {
            Fail(kErrInputPastEnd);
        }
        ParamCondition cond{Decode(items[at], codePage), Byte(items[at + 1]), Decode(items[at + 2], codePage),
                            QString()};
        at += 3;
        if (cond.Flags & 2) {
            if (items.size() < at + 1) {
                Fail(kErrInputPastEnd);
            }
            cond.Extra = Decode(items[at], codePage);
            ++at;
        }
        def.Conditions.push_back(std::move(cond));
    }
    if (at != items.size()) {
        Fail(kErrTypeMismatch);
    }
    return def;
}

// The general text of a Single.
QString SingleText(const QString& text)
{
    return SingleToText(static_cast<float>(LeadingNumber(text.toStdString())));
}

void ApplyCapacityDefault(ParamDef& def, const StationAdjustments& station)
{
    const CapacityDefaults& d = station.Defaults;
    switch (def.ParamNo) {
    case 0: def.FactoryText = d[CapacityField::Pr0]; break;
    case 7: def.FactoryText = d[CapacityField::Pr7]; break;
    case 8: def.FactoryText = d[CapacityField::Pr8]; break;
    case 12: def.FactoryText = d[CapacityField::Pr12]; break;
    case 44: def.FactoryText = d[CapacityField::Pr44]; break;
    case 56: def.FactoryText = d[CapacityField::Pr56]; break;
    case 9: {
        const QString cut = FormatByIncrement(def.Increment[0], d[CapacityField::Pr9]);
        def.FactoryText = cut.isEmpty() ? QString() : SingleText(cut);
        break;
    }
    case 80:
    case 453:
        if (station.Series == kSeriesP3) {
            def.FactoryText = d[def.ParamNo == 80 ? CapacityField::Pr80 : CapacityField::Pr453];
        }
        break;
    case 557:
    case 893:
        if (station.Series == kSeriesM4) {
            def.FactoryText = d[def.ParamNo == 557 ? CapacityField::Pr557 : CapacityField::Pr893];
        }
        break;
    default: break;
    }
}

// A parameter of an option card the station lacks is listed on no functional-list tab.
void ApplyOptionCards(ParamDef& def, const StationAdjustments& station)
{
    bool hasOp = false;
    for (const ParamCondition& cond : def.Conditions) {
        if (cond.Kind.trimmed() != QLatin1String("OP")) {
            continue;
        }
        hasOp = true;
        const QString value = cond.Value.trimmed();
        for (const QString& option : station.OptionNames) {
            if (option.left(value.size()) == value) {
                return;
            }
        }
    }
    if (hasOp) {
        def.FunctionMask = 0;
    }
}

}  // namespace

QString NormaliseFactoryText(std::string_view text)
{
    return QString::number(LeadingNumber(text), 'g', 15);
}

bool ReadParamDefRecords(std::string_view bytes, int codePage, const StationAdjustments& station,
                         std::vector<ParamDef>& defs, DefReadError& error)
{
    std::size_t position = 0;
    try {
        for (std::string_view line : SplitTextLines(bytes)) {
            if (line.find_first_not_of(" \t") == std::string_view::npos) {
                continue;
            }
            if (position >= defs.size()) {
                Fail(kErrSubscript);
            }
            ParamDef def = ParseRecord(SplitCommaLine(line), codePage);
            ApplyCapacityDefault(def, station);
            ApplyOptionCards(def, station);
            defs[position++] = std::move(def);
        }
    } catch (const DefReadError& e) {
        error = e;
        return false;
    }
    return true;
}
