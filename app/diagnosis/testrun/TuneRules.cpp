#include "app/diagnosis/testrun/TuneRules.h"

#include "app/core/ModelFiles.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/VbNumbers.h"
#include "app/params/StationParamAccess.h"
#include "modelfile/SeriesCodes.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr float kSpecial = 9999.0f;

bool IsSet(float value)
{
    return value != kSpecial && value != kNoValue;
}

bool OneOf(float value, std::initializer_list<float> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool MotorSelectionOk(float pr71, int series)
{
    return OneOf(pr71, {3, 13, 23, 103, 113, 123}) || (pr71 == 33 && series == kSeriesP3);
}

bool TuningSettingOk(float pr96)
{
    return OneOf(pr96, {1, 101});
}

bool ControlOk(float pr800)
{
    return OneOf(pr800, {0, 1, 2});
}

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
    if (!TuningSettingOk(v.Pr96) || !MotorSelectionOk(v.Pr71, series) || !IsSet(v.Pr80)) {
        return false;
    }
    if (series == kSeriesL3) {
        return true;
    }
    if (!IsSet(v.Pr81)) {
        return false;
    }
    return series != kSeriesP3 || ControlOk(v.Pr800);
}

QString ReportMissingTuningParams(const TuneValues& v, int series)
{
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
        return {Shown(v.Pr98), QStringLiteral("--"), QStringLiteral("--"), false};
    }
    return {Shown(v.Pr80), Shown(v.Pr81), Shown(v.Pr96), v.Pr96 == 101.0f};
}

bool TuningUnsupported(int series)
{
    return series == kSeriesR3 || series == kSeriesN3 || series == kSeriesM3J || series == kSeriesM3 ||
           series == kSeriesM4;
}
