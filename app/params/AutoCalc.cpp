/*
 * Runs the calculation rules for the current station and puts their results into the list and the
 * station's updated values. ApplyParamRules resets the records, finds the station's index, lets
 * ComputeAutoCalcParams fill one record per definition that has a rule, then writes the rows. The
 * steps share Params(): the station index must be set before the computation, and series and motor
 * kind before the first rule is looked up.
 */
#include "app/params/AutoCalc.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/FileErrors.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/ModelFiles.h"
#include "app/core/RuntimeError.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/AutoCalcList.h"
#include "app/params/BasicRules.h"
#include "app/params/CapacityDefaults.h"
#include "app/params/FormatByIncrement.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "app/params/StationParamAccess.h"
#include "modelfile/NumberText.h"

#include <cmath>
#include <limits>

namespace {

constexpr int kMsgUnexpectedError = 500;

const StationInfo& CurrentEntry()
{
    return SystemData().StationTable.Station[static_cast<std::size_t>(SystemData().CurrentStation)];
}

RuleInputs InputsFor(const ParamDef& def)
{
    const StationData& data = SystemData().StationParams[static_cast<std::size_t>(Params().CalcStationIndex)];
    RuleInputs in;
    in.Basic = data.Basic;
    in.Sensor = data.Sensor;
    in.Capacity = CurrentEntry().Capacity;
    in.Series = Params().CalcSeries;
    in.Ipm = Params().IpmMotor;
    in.FactoryText = def.FactoryText;
    // The capacity defaults are fetched for Pr.0 alone; for other parameters CapacityPr0 keeps its
    // initial state.
    if (def.ParamNo == 0) {
        CapacityDefaults defaults;
        FactoryDefaultsByCapacity(SystemData().CurrentStation, defaults);
        in.CapacityPr0 = defaults[CapacityField::Pr0];
    }
    float pr20 = -1.0f;
    if (GetStationParam(SystemData().CurrentStation, 20, pr20)) {
        in.Pr20 = pr20;
    }
    in.ModelCode = GetStationModelCode(SystemData().CurrentStation);
    in.TypeCode = GetStationTypeCode(SystemData().CurrentStation);
    return in;
}

// Runs one rule into record `n`; a failure inside it is reported and leaves no value.
void RunRule(ParamRule rule, const ParamDef& def, std::size_t n)
{
    AutoCalcParam& record = Params().AutoCalcParams[n];
    // The number is stored before the rule runs, so a rule that fails or gives nothing still
    // leaves a record that gets its row, with Value as it was.
    record.ParamNo = def.ParamNo;
    try {
        const RuleValue value = rule(InputsFor(def), def.ParamNo);
        if (!value) {
            return;
        }
        // A result that is infinite, not a number or too large for a float is thrown as an
        // overflow here, so the handler below reports it like an error raised by the rule itself.
        if (!std::isfinite(*value) || std::fabs(*value) > std::numeric_limits<float>::max()) {
            throw RuleError{kErrOverflow, ErrorDescription(kErrOverflow)};
        }
        record.Value = static_cast<float>(*value);
    } catch (const RuleError& e) {
        SetRuntimeError(e.Number, e.Description);
        ShowMessage(kMsgUnexpectedError);
    }
}

// The increment the list shows for a definition: the Pr.21-selected one for Pr.7 and 8.
float ShownIncrement(const ParamDef& def)
{
    const bool accDec = def.ParamNo == 7 || def.ParamNo == 8;
    // An index outside 0 to 2 falls back to the first increment.
    const int index = accDec && Params().Pr21Value >= 0 && Params().Pr21Value <= 2 ? Params().Pr21Value : 0;
    return def.Increment[static_cast<std::size_t>(index)];
}

}  // namespace

void InitAutoCalcParams()
{
    Params().AutoCalcParams.assign(kAutoCalcRecords, AutoCalcParam{});
    Params().AutoCalcParams.back().Value = 0.0f;
}

QString FormatAutoCalcValue(float increment, double value)
{
    const int decimals = IncrementDecimals(increment);
    const double scale = std::pow(10.0, decimals);
    // Going through 15 significant digits removes binary noise before rounding. With two decimals,
    // 1.005 * 100 is 100.49999999999999, which becomes 100.5, rounds to 101 and gives 1.01 instead
    // of 1.00.
    const double scaled = QString::number(value * scale, 'g', 15).toDouble();
    // Adding 0.0 turns a negative zero into a plain one, so -0.001 with two decimals shows as 0.00
    // without a minus sign.
    return QString::number(std::round(scaled) / scale + 0.0, 'f', decimals);
}

void ComputeAutoCalcParams()
{
    Params().CalcSeries = GetSeriesCode(CurrentEntry().ModelName.Trimmed());
    Params().IpmMotor = IsIpmMotor(
        Params().CalcSeries, SystemData().StationParams[static_cast<std::size_t>(Params().CalcStationIndex)].Basic);
    std::size_t n = 0;
    for (const ParamDef& def : LoadedParamDefs()) {
        const ParamRule rule = FindParamRule(def.ParamNo, Params().CalcSeries);
        if (!rule) {
            continue;
        }
        // The preset size is no limit: the records grow when more definitions have rules, and the
        // resize after the loop drops those not used.
        if (n >= Params().AutoCalcParams.size()) {
            Params().AutoCalcParams.resize(n + 1);
        }
        RunRule(rule, def, n);
        ++n;
    }
    // At least one record is kept; with no rule at all it is an empty one.
    Params().AutoCalcParams.resize(std::max<std::size_t>(n, 1));
    if (n == 0) {
        Params().AutoCalcParams[0] = AutoCalcParam{};
    }
}

void ApplyParamRules(AutoCalcList& list)
{
    InitAutoCalcParams();
    Params().CalcStationIndex = StationIndex(SystemData().CurrentStation);
    // Without a station the list stays untouched and the records keep their reset state.
    if (Params().CalcStationIndex < 0 ||
        static_cast<std::size_t>(Params().CalcStationIndex) >= SystemData().StationParams.size()) {
        return;
    }
    ComputeAutoCalcParams();
    StationData& data = SystemData().StationParams[static_cast<std::size_t>(Params().CalcStationIndex)];
    int rows = 0;
    for (AutoCalcParam& record : Params().AutoCalcParams) {
        const int j = FindParamDefPosition(record.ParamNo);
        // A record whose number has no definition gets no row, and rows counts only those written,
        // so the list has no gaps.
        if (j < 0) {
            continue;
        }
        const std::size_t at = static_cast<std::size_t>(j);
        const ParamDef& def = Params().ParamDefs[at];
        ++rows;
        if (list.RowCount() < rows) {
            list.SetRowCount(rows);
        }
        const float increment = ShownIncrement(def);
        const float present = at < data.Values.size() ? data.Values[at].Present : kNoValue;
        AutoCalcRow row;
        row.Number = QString::number(def.ParamNo);
        row.Name = def.Name;
        row.IncrementUnit = QString::fromStdString(SingleToText(increment)) + def.Unit;
        row.Factory = def.FactoryText;
        // The present value is formatted by the first increment, even for Pr.7 and Pr.8, whose
        // unit and updated texts follow Pr.21.
        row.Present = present == kNoValue
                          ? QString()
                          : FormatByIncrement(def.Increment[0], QString::fromStdString(SingleToText(present)));
        if (record.Value != kNoValue) {
            row.Updated = FormatAutoCalcValue(increment, record.Value);
            // The value is read back from its text, so the station stores what the list shows:
            // 1.01 rather than 1.005 in the case above.
            record.Value = row.Updated.toFloat();
        }
        list.WriteRow(rows, row);
        if (at < data.Values.size()) {
            // This also runs when the rule gave no value, so an older updated value does not
            // survive the calculation.
            data.Values[at].Updated = record.Value;
        }
        if (at < Params().ParamValid.size()) {
            Params().ParamValid[at] = true;
        }
        SystemData().ListModified = -1;
    }
    // Cuts off rows left from an earlier, longer result.
    list.SetRowCount(rows);
}
