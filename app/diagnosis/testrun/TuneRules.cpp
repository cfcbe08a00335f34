/*
 * Judges from a station's present values whether offline tuning may start, and words the outcome.
 * StationTuneValues takes a snapshot, and the other functions work on that snapshot and the series
 * alone, so a changed parameter needs a new one. TuningRefusals holds the readiness rules:
 * IsTuningReady only asks whether its list is empty, and ExplainTuningRefusals turns the same list
 * into text. ReportMissingTuningParams applies its own, wider set of conditions.
 */
#include "app/diagnosis/testrun/TuneRules.h"

#include "app/core/ModelFiles.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/VbNumbers.h"
#include "app/params/StationParamAccess.h"
#include "modelfile/SeriesCodes.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr float kSpecial = 9999.0f;

// Both 9999 and a missing value count as not set; 0 counts as set.
bool IsSet(float value)
{
    return value != kSpecial && value != kNoValue;
}

bool OneOf(float value, const std::vector<float>& values)
{
    // Exact float comparison works here because the accepted values are small whole numbers, which
    // a float holds exactly.
    return std::find(values.begin(), values.end(), value) != values.end();
}

std::vector<float> MotorSelections(int series)
{
    std::vector<float> values = {3, 13, 23, 103, 113, 123};
    if (series == kSeriesP3) {
        values.push_back(33);
    }
    return values;
}

std::vector<float> TuningSettings()
{
    return {1, 101};
}

std::vector<float> ControlMethods()
{
    return {0, 1, 2};
}

bool MotorSelectionOk(float pr71, int series)
{
    return OneOf(pr71, MotorSelections(series));
}

bool TuningSettingOk(float pr96)
{
    return OneOf(pr96, TuningSettings());
}

bool ControlOk(float pr800)
{
    return OneOf(pr800, ControlMethods());
}

constexpr int kTakesOnly = 4140;
constexpr int kNeedsASetting = 4141;
constexpr int kHoldsNoValue = 4142;

QString Shown(float value)
{
    return value == kNoValue ? QStringLiteral("--") : GeneralNumber(value);
}

float Present(int station, int paramNo)
{
    float value = kNoValue;
    return GetStationParam(station, paramNo, value) ? value : kNoValue;
}

}  // namespace

TuneValues StationTuneValues(int station)
{
    // Filled by position, so the order must match the fields of TuneValues; two swapped entries
    // would still compile.
    return {Present(station, 71), Present(station, 80), Present(station, 81),  Present(station, 83),
            Present(station, 84), Present(station, 96), Present(station, 98), Present(station, 800)};
}

std::vector<int> TuningParams(int series)
{
    if (series == kSeriesL3) {
        return {9, 71, 80, 83, 84, 96};
    }
    if (series == kSeriesP3) {
        return {9, 71, 80, 81, 83, 84, 96, 800};
    }
    return {9, 71, 80, 81, 83, 84, 96};
}

bool IsTuningReady(const TuneValues& v, int series)
{
    return TuningRefusals(v, series).empty();
}

std::vector<TuneRefusal> TuningRefusals(const TuneValues& v, int series)
{
    // An empty accepted list means any set value will do, and looked switches a rule off for
    // series it does not apply to. The row order is the order of the refusals. Pr.83 and Pr.84
    // have no rule, so they never affect readiness.
    const struct {
        int param;
        float value;
        std::vector<float> accepted;
        bool looked;
    } rules[] = {
        {96, v.Pr96, TuningSettings(), true},
        {71, v.Pr71, MotorSelections(series), true},
        {80, v.Pr80, {}, true},
        {81, v.Pr81, {}, series != kSeriesL3},
        {800, v.Pr800, ControlMethods(), series == kSeriesP3},
    };
    std::vector<TuneRefusal> refusals;
    for (const auto& rule : rules) {
        // Pr.80 = 9999 is refused through IsSet, while Pr.71 = 33 is taken on kSeriesP3 and
        // refused elsewhere through its list.
        const bool taken = rule.accepted.empty() ? IsSet(rule.value) : OneOf(rule.value, rule.accepted);
        if (rule.looked && !taken) {
            refusals.push_back({rule.param, rule.value, rule.accepted});
        }
    }
    return refusals;
}

QString ExplainTuningRefusals(const std::vector<TuneRefusal>& refusals, const QString& model)
{
    QStringList lines;
    for (const TuneRefusal& r : refusals) {
        const QString param = QString::number(r.Param);
        // Tested first, since a missing value can come with or without an accepted list and must
        // not be printed as a number.
        if (r.Value == kNoValue) {
            lines << LoadText(kHoldsNoValue).arg(param);
        } else if (r.Accepted.empty()) {
            lines << LoadText(kNeedsASetting).arg(param, GeneralNumber(r.Value));
        } else {
            QStringList accepted;
            for (const float value : r.Accepted) {
                accepted << GeneralNumber(value);
            }
            // One arg call with all four texts replaces the markers in a single pass, so a percent
            // sign in the model name is not taken for a marker.
            lines << LoadText(kTakesOnly).arg(param, GeneralNumber(r.Value), model, accepted.join(QStringLiteral(", ")));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString ReportMissingTuningParams(const TuneValues& v, int series)
{
    // An unset Pr.80 also reports 9, 83 and 84, whatever those hold. With Pr.80 = 9999 and the
    // rest in order the text is "Pr.9 80 83 84 ". Otherwise 83 and 84 are named only when they
    // hold no value, so 9999 passes there.
    const bool pr80Missing = !IsSet(v.Pr80);
    const struct {
        bool missing;
        const char* number;
    } rows[] = {
        // The rated current (Pr.9) is reported with the motor capacity.
        {pr80Missing, "9 "},
        {!MotorSelectionOk(v.Pr71, series), "71 "},
        {pr80Missing, "80 "},
        {series != kSeriesL3 && !IsSet(v.Pr81), "81 "},
        {pr80Missing || v.Pr83 == kNoValue, "83 "},
        {pr80Missing || v.Pr84 == kNoValue, "84 "},
        {!TuningSettingOk(v.Pr96), "96 "},
        {series == kSeriesP3 && !ControlOk(v.Pr800), "800 "},
    };
    QString text;
    for (const auto& row : rows) {
        if (row.missing) {
            text += QLatin1String(row.number);
        }
    }
    return text.isEmpty() ? text : QStringLiteral("Pr.") + text;
}

TuneDisplay DisplayFor(const TuneValues& v, int series)
{
    if (series == kSeriesN3 || series == kSeriesM3J) {
        // These two series show Pr.98 in the capacity panel and never report a rotating tuning,
        // whatever Pr.96 holds.
        return {Shown(v.Pr98), QStringLiteral("--"), QStringLiteral("--"), false};
    }
    return {Shown(v.Pr80), Shown(v.Pr81), Shown(v.Pr96), v.Pr96 == 101.0f};
}

bool TuningUnsupported(int series)
{
    return series == kSeriesR3 || series == kSeriesN3 || series == kSeriesM3J || series == kSeriesM3 ||
           series == kSeriesM4;
}
