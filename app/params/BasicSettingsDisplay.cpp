/*
 * Fills the answer grid and the diagram labels from a station's basic settings, and writes present
 * and updated parameter values into a second list. ShowBasicSettings first finds which answers the
 * series fixes and changes the record, then formats each answer, reuses those texts for the labels
 * and copies the record into the edit arrays. ShowAutoCalcValues shows whatever updated values are
 * stored, so the calculation has to run before it. Both work on SystemData().CurrentStation and
 * report message 17 when it has no position.
 */
#include "app/params/BasicSettingsDisplay.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/ModelFiles.h"
#include "app/core/StringTable.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/VbNumbers.h"
#include "app/params/AutoCalc.h"
#include "app/params/FormatByIncrement.h"
#include "app/params/ParamClasses.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "grid/GridColor.h"
#include "grid/GridModel.h"

#include <QGuiApplication>
#include <QPalette>

#include <optional>

namespace {

constexpr int kNoStationMessage = 17;
// This row and kBrakeRow must match the places of the control and brake texts in the answers array
// of ShowBasicSettings.
constexpr int kControlRow = 7;
constexpr int kBrakeRow = 11;
constexpr int kButtonColumn = 3;
constexpr int kApplicationPicture = 6955;
constexpr std::uint32_t kRed = 255;

// A forced answer is both reset to 0 in the record and locked in the grid; diagram is the index
// handed to the view.
struct SeriesRule {
    bool controlForced;
    bool brakeForced;
    int diagram;
};

// The texts of a code from `first` on, `count` of them; "" for any other code.
QString CodeText(int code, int first, int count)
{
    // Code 2 with first 1095 loads text 1097; the range test also turns the unset 255 into an
    // empty text.
    return code >= 0 && code < count ? LoadText(first + code) : QString();
}

QString TwoDecimals(float v)
{
    return v == -1.0f ? QString() : QString::number(static_cast<double>(v), 'f', 2);
}

QString General(float v)
{
    return v == -1.0f ? QString() : GeneralNumber(v);
}

SeriesRule RuleFor(int series, const QString& designation, const QString& suffix)
{
    // Read from CurrentStation, not from the arguments, so the series and designation passed in
    // must belong to that same station.
    const bool bigDrive = GetStationCapacity(SystemData().CurrentStation) > 55.0f;
    switch (series) {
    case 69:
        return {true, true, 4};
    case 85:
    case 170:
        return {false, GetModelVariant(designation) != 2, 2};
    case 191:
        return {false, false, suffix.isEmpty() ? 1 : 3};
    case 245:
        // For series 245 and 247 the brake answer is open only above 55 kW; at 55 kW or less it is
        // forced.
        return {true, !bigDrive, 0};
    case 247:
        return {false, !bigDrive, 5};
    default:
        return {false, false, 0};
    }
}

QString MotorText(int series, int motor)
{
    // Codes 4 to 6 have their own texts, 1530 to 1532, on series 37 only; on other series they
    // fall outside CodeText's range and show nothing.
    if (series == 37 && motor >= 4 && motor <= 6) {
        return LoadText(1530 + motor - 4);
    }
    return CodeText(motor, 1095, 4);
}

QString ApplicationText(const BasicSetting& b)
{
    // One cell carries two answers, so a single unset one blanks the whole text.
    if (b.Rotation > 2 || b.Application > 3) {
        return {};
    }
    return CodeText(b.Application, 1111, 4) + QLatin1Char(',') + CodeText(b.Rotation, 1116, 3);
}

// The updated value by the increment's decimals; 8888 and 9999 as whole numbers.
QString UpdatedText(float increment, float value)
{
    if (value == kNoValue) {
        return {};
    }
    // With an increment of 0.01 the value 9999 would read "9999.00"; formatting it with increment
    // 1 keeps "9999".
    const bool special = value == 8888.0f || value == 9999.0f;
    return FormatAutoCalcValue(special ? 1.0f : increment, value);
}

void Lock(GridModel& grid, int row, bool locked)
{
    grid.SetLocked(kButtonColumn, row, locked);
}

}  // namespace

QString ControlText(int series, const BasicSetting& b)
{
    // Tested first, so an IPM motor hides whatever control method is stored.
    if (series == 37 && (b.ApplyMotor == 5 || b.ApplyMotor == 6)) {
        return QStringLiteral("IPM");
    }
    if (b.ControlMethod == 0) {
        return LoadText(1100);
    }
    if (b.ControlMethod != 1) {
        return {};
    }
    if (series == 37) {
        return LoadText(1103);
    }
    return LoadText(series == 85 || series == 170 ? 1102 : 1101);
}

void ShowBasicSettings(BasicSettingsView& view, int keepLabel, StationData& record)
{
    QString suffix;
    if (keepLabel == 0) {
        view.SetModelLabel(MakeStationModelText(SystemData().CurrentStation, &suffix));
    }
    const QString designation =
        SystemData().StationTable.Station[static_cast<std::size_t>(SystemData().CurrentStation)].ModelName.Trimmed();
    const int series = GetSeriesCode(designation);
    const SeriesRule rule = RuleFor(series, designation, suffix);
    // A reference, so the forced answers below change the caller's record. They have to be set
    // before the texts are made and the edit copy is taken.
    BasicSetting& b = record.Basic;
    if (rule.controlForced) {
        b.ControlMethod = 0;
    }
    if (rule.brakeForced) {
        b.BrakeUnit = 0;
    }
    view.SetDiagram(rule.diagram);
    GridModel& grid = view.SpecGrid();
    // Called for both outcomes, so a lock left by a previously shown station is released.
    Lock(grid, kControlRow, rule.controlForced);
    Lock(grid, kBrakeRow, rule.brakeForced);

    const QString capacity = TwoDecimals(b.MotorCapacity);
    const QString poles = b.MotorPoles == 255 ? QString() : QString::number(b.MotorPoles);
    const QString voltage = General(b.RatedVoltage);
    const QString speed = b.MaxSpeed == -1 ? QString() : QString::number(b.MaxSpeed);
    const QString application = ApplicationText(b);
    // The order is the grid's row order, with entry 0 in row 1. Labels further down also pick
    // entries 8 and 9 by position, so moving an entry means changing those too.
    const QString answers[] = {MotorText(series, b.ApplyMotor),
                               capacity,
                               poles,
                               General(b.RatedFrequency),
                               TwoDecimals(b.RatedCurrent),
                               voltage,
                               ControlText(series, b),
                               speed,
                               TwoDecimals(b.AccelTime),
                               TwoDecimals(b.DecelTime),
                               CodeText(b.BrakeUnit, 1105, 4),
                               application,
                               CodeText(b.WiringLength, 1120, 3)};
    for (int row = 1; row <= 13; ++row) {
        grid.SetText(2, row, answers[row - 1]);
    }
    // A unit is added only to an existing value; otherwise an unanswered item would show a bare
    // "kW".
    view.SetLabel(BasicLabel::Kw, capacity.isEmpty() ? QString() : capacity + QStringLiteral("kW"));
    view.SetLabel(BasicLabel::Poles, poles.isEmpty() ? QString() : poles + QLatin1Char('P'));
    view.SetLabel(BasicLabel::Voltage,
                  voltage.isEmpty() ? QString() : QStringLiteral("AC") + voltage + QLatin1Char('V'));
    view.SetLabel(BasicLabel::Speed, speed);
    view.SetLabel(BasicLabel::AccelTime, answers[8]);
    view.SetLabel(BasicLabel::DecelTime, answers[9]);
    // Brake codes 1 to 3 load texts 1123 to 1125; 0 and the unset 255 clear the label and hide the
    // picture.
    const bool unit = b.BrakeUnit >= 1 && b.BrakeUnit <= 3;
    view.SetLabel(BasicLabel::Unit, unit ? LoadText(1123 + b.BrakeUnit - 1) : QString());
    view.ShowUnitPicture(unit);
    // The comma makes this text non-empty whenever both codes are in range, so an empty one means
    // an answer is missing. Otherwise the application code is 0 to 3 and can be added to the
    // picture number.
    view.SetLabel(BasicLabel::Application, application.isEmpty() ? QString() : CodeText(b.Application, 1111, 4));
    view.ShowApplicationPicture(application.isEmpty() ? 0 : kApplicationPicture + b.Application);

    // By now the window is fully written; a station without a position loses only the edit copy.
    const int position = StationIndex(SystemData().CurrentStation);
    if (position < 0) {
        ShowMessage(kNoStationMessage);
        return;
    }
    SystemData().BasicEdit[static_cast<std::size_t>(position)] = record.Basic;
    SystemData().SensorEdit[static_cast<std::size_t>(position)] = record.Sensor;
}

void ShowAutoCalcValues(GridModel& grid)
{
    const int position = StationIndex(SystemData().CurrentStation);
    if (position < 0) {
        ShowMessage(kNoStationMessage);
        return;
    }
    const auto& values = SystemData().StationParams[static_cast<std::size_t>(position)].Values;
    const std::span<const ParamDef> defs = LoadedParamDefs();
    // Values and definitions are paired by index, so the loop stops at the shorter of the two.
    const int count = std::min(static_cast<int>(defs.size()), static_cast<int>(values.size()));
    int row = 0;
    for (const AutoCalcParam& entry : Params().AutoCalcParams) {
        for (int k = 0; k < count; ++k) {
            const ParamValue& v = values[static_cast<std::size_t>(k)];
            if (v.ParamNo != entry.ParamNo) {
                continue;
            }
            // Counted only on a match, so a computed parameter this station lacks leaves no gap in
            // the list.
            ++row;
            const ParamDef& def = defs[static_cast<std::size_t>(k)];
            // Acceleration and deceleration times have several increments; Pr21Value is the index
            // and must lie within the array.
            const float inc = IsAccDecTimeParam(v.ParamNo) ? def.Increment[static_cast<std::size_t>(Params().Pr21Value)]
                                                           : def.Increment[0];
            grid.SetText(5, row, v.Present == kNoValue ? QString() : FormatByIncrement(inc, GeneralNumber(v.Present)));
            // An index beyond ParamValid counts as valid. The colour is set either way, so red
            // from an earlier display does not stay.
            const bool valid =
                k >= static_cast<int>(Params().ParamValid.size()) || Params().ParamValid[static_cast<std::size_t>(k)];
            grid.SetForeColor(6, row, valid ? QGuiApplication::palette().color(QPalette::ButtonText) : GridColor(kRed));
            grid.SetText(6, row, UpdatedText(def.Increment[0], v.Updated));
        }
    }
}
