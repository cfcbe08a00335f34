#include "app/params/ParamDefReader.h"

#include "app/core/CommaItems.h"
#include "app/core/FileErrors.h"
#include "app/core/ModelFiles.h"
#include "app/params/FormatByIncrement.h"

#include <optional>

namespace {

[[noreturn]] void Fail(int number)
{
    throw DefReadError{number, ErrorDescription(number)};
}

// The run-time error a record fault stops the load with.
int ErrorNumber(RecordFault fault)
{
    switch (fault) {
    case RecordFault::EndsEarly:
        return kErrInputPastEnd;
    case RecordFault::TooLarge:
        return kErrOverflow;
    case RecordFault::Negative:
        return kErrSubscript;
    case RecordFault::NotANumber:
    case RecordFault::LeftOver:
        break;
    }
    return kErrTypeMismatch;
}

// A text field of the record that this program takes as a number.
template <typename T>
T Number(const QString& text)
{
    T value{};
    if (const std::optional<RecordFault> fault = ReadRecordNumber(text.toStdString(), value)) {
        Fail(ErrorNumber(*fault));
    }
    return value;
}

ParamDef ParseRecord(std::string_view line, int codePage)
{
    ParamRecord r;
    RecordError failure;
    if (!ParseParamRecord(line, codePage, r, failure)) {
        Fail(ErrorNumber(failure.Fault));
    }
    ParamDef def;
    def.CondCount = r.CondCount;
    def.ParamNo = Number<std::int16_t>(r.Pr);
    def.HelpId = Number<std::int16_t>(r.HelpId);
    def.Name = std::move(r.Name);
    def.Unit = std::move(r.Unit);
    for (std::size_t k = 0; k < 3; ++k) {
        def.Increment[k] = Number<float>(r.Min[k]);
    }
    def.FactoryText = NormaliseFactoryText(r.Factory.toStdString());
    def.FunctionMask = Number<std::int16_t>(r.FuncCode);
    def.RangeCheck = Number<std::uint8_t>(r.RangeCheck);
    def.RangeCount = r.RangeCount;
    def.Ranges = std::move(r.Ranges);
    def.Ranges.resize(static_cast<std::size_t>(def.RangeCount) + 1);
    def.Conditions = std::move(r.Conds);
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
    case 0:
        def.FactoryText = d[CapacityField::Pr0];
        break;
    case 7:
        def.FactoryText = d[CapacityField::Pr7];
        break;
    case 8:
        def.FactoryText = d[CapacityField::Pr8];
        break;
    case 12:
        def.FactoryText = d[CapacityField::Pr12];
        break;
    case 44:
        def.FactoryText = d[CapacityField::Pr44];
        break;
    case 56:
        def.FactoryText = d[CapacityField::Pr56];
        break;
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
    default:
        break;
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
            ParamDef def = ParseRecord(line, codePage);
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
