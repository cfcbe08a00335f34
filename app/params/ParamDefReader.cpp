/*
 * Turns the parsed records of a model file into parameter definitions, filling the caller's table
 * from position 0. Each record is converted, then given the station's capacity-dependent factory
 * settings, then checked against its option cards, and only then stored. Faults travel as a thrown
 * DefReadError, which ReadParamDefRecords catches and hands back as its error result, so
 * conversion helpers can stop the load from any depth.
 */
#include "app/params/ParamDefReader.h"

#include "app/core/FileErrors.h"
#include "app/core/ModelFiles.h"
#include "app/params/FormatByIncrement.h"
#include "modelfile/CommaItems.h"
#include "modelfile/NumberText.h"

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

QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

ParamDef ToDefinition(const ParamRecord& r)
{
    // Tested before any field is copied, so a record with a bad number never yields a partly
    // filled definition.
    if (r.NumberFault) {
        Fail(ErrorNumber(*r.NumberFault));
    }
    ParamDef def;
    def.CondCount = r.CondCount;
    def.ParamNo = r.ParamNo;
    def.HelpId = r.HelpNo;
    def.Name = Text(r.Name);
    def.Unit = Text(r.Unit);
    def.Increment = r.Increment;
    def.FactoryText = NormaliseFactoryText(r.Factory);
    def.FunctionMask = r.FunctionMask;
    def.RangeCheck = r.NoRangeCheck;
    def.RangeCount = r.RangeCount;
    def.Ranges.assign(r.Ranges.begin(), r.Ranges.end());
    // Brings the list to RangeCount + 1 elements whatever the record carried: with RangeCount 2,
    // one parsed range is padded with two default ones, and a fourth would be dropped.
    def.Ranges.resize(static_cast<std::size_t>(def.RangeCount) + 1);
    def.Conditions.reserve(r.Conds.size());
    for (const PrCond& c : r.Conds) {
        def.Conditions.push_back({Text(c.Kind), c.Flags, Text(c.Value), Text(c.Extra)});
    }
    return def;
}

// The general text of a Single.
QString SingleText(const QString& text)
{
    return QString::fromStdString(SingleToText(static_cast<float>(LeadingNumber(text.toStdString()))));
}

// Runs after ToDefinition, so these texts replace the normalised factory text and are not
// normalised again.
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
        // An empty text has no leading number and would come out of SingleText as 0, so it is kept
        // empty.
        def.FactoryText = cut.isEmpty() ? QString() : SingleText(cut);
        break;
    }
    case 80:
    case 453:
        // For another series the factory text from the model file stands.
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
    // One matching OP condition is enough to keep the tabs, and a definition without OP conditions
    // is left alone. The mask is cleared only after every OP condition has failed against all
    // three option names.
    for (const ParamCondition& cond : def.Conditions) {
        if (cond.Kind.trimmed() != QLatin1String("OP")) {
            continue;
        }
        hasOp = true;
        const QString value = cond.Value.trimmed();
        for (const QString& option : station.OptionNames) {
            // Compares only as many characters as the condition has, so AB matches an option named
            // ABC, and an empty condition value matches whatever the option is.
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
    // Up to 15 significant digits are kept and trailing zeros go; a value from 1e15 upwards is
    // written with an exponent.
    return QString::number(LeadingNumber(text), 'g', 15);
}

bool ReadParamDefRecords(const ModelFileContents& model, const StationAdjustments& station, std::vector<ParamDef>& defs,
                         DefReadError& error)
{
    std::size_t position = 0;
    try {
        for (const ParamRecord& record : model.Records) {
            // The room is checked before conversion, so a surplus record reports the subscript
            // error even when its own numbers are bad too.
            if (position >= defs.size()) {
                Fail(kErrSubscript);
            }
            ParamDef def = ToDefinition(record);
            ApplyCapacityDefault(def, station);
            ApplyOptionCards(def, station);
            // The position advances only here, so a record that fails leaves its slot, and those
            // after it, as the caller set them up.
            defs[position++] = std::move(def);
        }
        // The record the reading stopped at is treated as the next one in line. With room for 3
        // and 3 records stored, the subscript error wins over the fault of the stop.
        if (model.Stop) {
            Fail(position >= defs.size() ? kErrSubscript : ErrorNumber(model.Stop->Fault));
        }
    } catch (const DefReadError& e) {
        error = e;
        return false;
    }
    return true;
}
