/*
 * Checks one typed answer and, if it passes, writes it to the grid, the station's edit copy and
 * the diagram label together. ValidateBasicRow turns away empty text, a missing station and dialog
 * rows before it touches any data, then lets Decide choose the rule by row and model. Some rules
 * are fixed limits and others use the parameter's own ranges through CheckParamRange. The edit
 * copy lives in the shared system data, so an accepted row is visible to later checks at once, and
 * the speed rule reads the motor choice from it.
 */
#include "app/views/BasicRowCheck.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/VbNumbers.h"
#include "app/params/BasicSettingsDisplay.h"
#include "app/params/FormatByIncrement.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "grid/GridModel.h"

#include <cmath>
#include <iterator>
#include <optional>

namespace {

constexpr int kOutOfRangeMessage = 0;
constexpr int kNoStationMessage = 17;
constexpr int kEmptyMessage = 22;
constexpr int kNoParamMessage = 27;
constexpr int kAnswerColumn = 2;

// The diagram label of a typed row and how its text is made from the stored text.
struct RowLabel {
    int Row;
    BasicLabel Label;
    const char* Prefix;
    const char* Suffix;
};

// Rows 4 and 5 are typed rows without a diagram label, so SetRowLabel does nothing for them.
constexpr RowLabel kRowLabels[] = {
    {2, BasicLabel::Kw, "", "kW"},  {3, BasicLabel::Poles, "", "P"},    {6, BasicLabel::Voltage, "AC", "V"},
    {8, BasicLabel::Speed, "", ""}, {9, BasicLabel::AccelTime, "", ""}, {10, BasicLabel::DecelTime, "", ""},
};

const RowLabel* LabelOf(int row)
{
    for (const RowLabel& l : kRowLabels) {
        if (l.Row == row) {
            return &l;
        }
    }
    return nullptr;
}

void SetRowLabel(BasicSettingsView& view, int row, const QString& text)
{
    if (const RowLabel* l = LabelOf(row)) {
        // Empty text drops the prefix and suffix too, so a cleared voltage shows nothing instead
        // of "ACV"; "200" becomes "AC200V".
        view.SetLabel(l->Label,
                      text.isEmpty() ? QString() : QLatin1String(l->Prefix) + text + QLatin1String(l->Suffix));
    }
}

// The Single field of a typed row; null for poles and speed.
float* SingleField(BasicSetting& b, int row)
{
    switch (row) {
    case 2:
        return &b.MotorCapacity;
    case 4:
        return &b.RatedFrequency;
    case 5:
        return &b.RatedCurrent;
    case 6:
        return &b.RatedVoltage;
    case 9:
        return &b.AccelTime;
    case 10:
        return &b.DecelTime;
    default:
        return nullptr;
    }
}

// Marks the answer as not given: -1 for most fields, 255 for the poles, which are stored as an
// unsigned byte.
void ClearField(BasicSetting& b, int row)
{
    if (float* f = SingleField(b, row)) {
        *f = -1.0f;
    } else if (row == 3) {
        b.MotorPoles = 255;
    } else if (row == 8) {
        b.MaxSpeed = -1;
    }
}

// Call this only with a value that passed Decide: poles are then 2, 4 or 6 and speed is at most
// 9999, so the narrowing casts fit. Halves round to the even neighbour in the default rounding
// mode, so 1800.5 is stored as 1800.
void StoreField(BasicSetting& b, int row, float v)
{
    if (float* f = SingleField(b, row)) {
        *f = v;
    } else if (row == 3) {
        b.MotorPoles = static_cast<std::uint8_t>(std::nearbyint(v));
    } else if (row == 8) {
        b.MaxSpeed = static_cast<std::int16_t>(std::nearbyint(v));
    }
}

// The value of a numeric answer as the numeric test reads it (hexadecimal, octal and
// D exponents included).
float ValueOf(const QString& text)
{
    return static_cast<float>(LeadingNumber(text.trimmed()));
}

// Both ends are included. Comparing floats with floats matters at the limits: 0.4 as a double is
// slightly below 0.4f and would fail a lower limit of 0.4f.
bool Within(float v, float low, float high)
{
    return low <= v && v <= high;
}

// What a row's rule decided: nothing when the parameter it uses is not defined.
struct RowDecision {
    bool InRange = false;
    QString Stored;
};

std::optional<RowDecision> ByParam(int paramNo, const QString& text)
{
    const ParamRangeCheck c = CheckParamRange(paramNo, text);
    // An undefined parameter is kept apart from a value out of range, because the caller clears
    // the answer for the first and lets the user correct the second.
    if (!c.Defined) {
        return std::nullopt;
    }
    return RowDecision{c.InRange, c.Formatted};
}

std::optional<RowDecision> DecideCapacity(int model, float v, const QString& text)
{
    // 9999 is refused on every model before any range is looked at, even where a parameter's
    // ranges would admit it.
    if (v == 9999.0f) {
        return RowDecision{false, text};
    }
    const QString twoDecimals = QString::number(static_cast<double>(v), 'f', 2);
    switch (model) {
    case 14:
    case 3921:
        return RowDecision{Within(v, 0.0f, 3600.0f), text};
    case 37:
    case 245:
        // These models store two decimals, so "5.5" becomes "5.50"; the range is tested on the
        // unrounded value.
        return RowDecision{Within(v, 0.4f, 55.0f), twoDecimals};
    case 69:
        return RowDecision{Within(v, 0.1f, 3.7f), twoDecimals};
    case 85:
    case 170:
        return ByParam(98, text);
    default:
        return ByParam(80, text);
    }
}

std::optional<RowDecision> Decide(int row, int model, std::uint8_t applyMotor, float v, const QString& text)
{
    const bool series37 = model == 37;
    switch (row) {
    case 2:
        return DecideCapacity(model, v, text);
    case 3:
        return RowDecision{v == 2.0f || v == 4.0f || v == 6.0f, text};
    case 4:
        return RowDecision{series37 ? Within(v, 20.0f, 200.0f) : Within(v, 50.0f, 120.0f), text};
    case 5:
        return ByParam(9, text);
    case 6:
        return RowDecision{Within(v, 0.0f, 1000.0f), text};
    case 8: {
        // On model 37 the limit depends on the motor stored in the edit copy. A speed of 5000
        // passes with motor 6 and fails with another, so a changed motor calls for a new check of
        // this row.
        const float top = series37 ? (applyMotor == 6 ? 7200.0f : 3600.0f) : 9999.0f;
        return RowDecision{Within(v, 0.0f, top), text};
    }
    case 9:
        return ByParam(7, text);
    // Row 10: the caller has already returned for the dialog rows, and the other typed rows have
    // their own cases.
    default:
        return ByParam(8, text);
    }
}

}  // namespace

QString BasicSettingUnit(int row)
{
    constexpr const char* kUnits[] = {"", "", "kW", "P", "Hz", "A", "V", "", "r/min", "s", "s"};
    return row >= 0 && row < static_cast<int>(std::size(kUnits)) ? QLatin1String(kUnits[row]) : QString();
}

bool IsBasicDialogRow(int row)
{
    return row == 1 || row == 7 || row == 11 || row == 12 || row == 13;
}

ParamRangeCheck CheckParamRange(int paramNo, const QString& text)
{
    ParamRangeCheck result;
    const int pos = FindParamDefPosition(paramNo);
    if (pos < 0) {
        return result;
    }
    const ParamDef& def = Params().ParamDefs[static_cast<std::size_t>(pos)];
    result.Defined = true;
    const float increment = paramNo == 7 || paramNo == 8 ? 0.01f : def.Increment[0];
    // The text is formatted before the range test, so the value tested is the one that will be
    // stored.
    result.Formatted = FormatByIncrement(increment, text);
    const float v = ValueOf(result.Formatted);
    for (const ParamRange& r : def.Ranges) {
        // A range whose Min is not below its Max stands for the single value Min: 9999 with a Max
        // of 0 admits only 9999. One matching range is enough.
        const bool holds = r.Min >= r.Max ? v == r.Min : Within(v, r.Min, r.Max);
        if (holds) {
            result.InRange = true;
            break;
        }
    }
    return result;
}

void ClearBasicRowLabel(BasicSettingsView& view, int row)
{
    SetRowLabel(view, row, QString());
}

BasicRowResult ValidateBasicRow(BasicSettingsView& view, int row, const QString& text, bool report)
{
    const auto say = [report](int message) {
        if (report) {
            ShowMessage(message);
        }
    };
    if (text.isEmpty()) {
        say(kEmptyMessage);
        return BasicRowResult::Refused;
    }
    const int position = StationIndex();
    if (position < 0) {
        say(kNoStationMessage);
        return BasicRowResult::Refused;
    }
    // Dialog rows pass with any text that is not empty, and nothing is stored for them here.
    if (IsBasicDialogRow(row)) {
        return BasicRowResult::Accepted;
    }
    BasicSetting& edit = SystemData().BasicEdit[static_cast<std::size_t>(position)];
    GridModel& grid = view.SpecGrid();
    const bool numeric = IsNumeric(text);
    // Text that is not a number clears the answer without a message. Row 8 is let through and gets
    // -1 below, which is under its lower limit of 0, so it ends as OutOfRange with a message.
    if (!numeric && row != 8) {
        grid.SetText(kAnswerColumn, row, QString());
        ClearField(edit, row);
        SetRowLabel(view, row, QString());
        return BasicRowResult::Refused;
    }
    const float v = numeric ? ValueOf(text) : -1.0f;
    const std::optional<RowDecision> decision =
        Decide(row, GetStationModelCode(SystemData().CurrentStation), edit.ApplyMotor, v, text);
    // The current model does not define the parameter behind this row, so no value could be valid
    // and the answer is emptied.
    if (!decision) {
        grid.SetText(kAnswerColumn, row, QString());
        ClearField(edit, row);
        SetRowLabel(view, row, QString());
        say(kNoParamMessage);
        return BasicRowResult::Refused;
    }
    // The typed text stays in the grid for the user to correct. Only the speed row also resets its
    // stored value and label.
    if (!decision->InRange) {
        say(kOutOfRangeMessage);
        if (row == 8) {
            edit.MaxSpeed = -1;
            SetRowLabel(view, row, QString());
        }
        return BasicRowResult::OutOfRange;
    }
    grid.SetText(kAnswerColumn, row, decision->Stored);
    // Reads the value back from the stored text, so the edit copy agrees with what the grid shows
    // after formatting.
    StoreField(edit, row, ValueOf(decision->Stored));
    // The speed label shows the rounded whole number: "1800.4" stays in the grid but is labelled
    // 1800.
    SetRowLabel(view, row, row == 8 ? QString::number(edit.MaxSpeed) : decision->Stored);
    return BasicRowResult::Accepted;
}
