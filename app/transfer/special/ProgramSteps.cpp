/*
 * Moves the thirty steps between the stored records, the cell texts and the parameter list. Stored
 * steps become texts through PresentCells or UpdatedCells; edited texts come back through
 * StepFromCells inside StoreProgramSteps, which fills ProgramUpdated and the parameter entries
 * together and then signals the change. An unset field has its own marker on the way: 255 for the
 * direction, kNoValue for the frequency, -1 for a time part. MarkAllListRows goes by
 * ProgramUpdated, so it must run after the store to show the new state.
 */
#include "app/transfer/special/ProgramSteps.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/ReferenceData.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/VbNumbers.h"
#include "app/params/FormatByIncrement.h"
#include "app/params/ListRows.h"
#include "app/params/ParamRecord.h"
#include "app/transfer/special/CurrentStationData.h"
#include "app/params/ParamDefinitions.h"
#include "grid/GridModel.h"

#include <cmath>

namespace {

constexpr int kNoStationMessage = 17;
constexpr int kStopText = 1314;
constexpr int kMinText = 1317;
constexpr int kHourText = 1318;
constexpr int kSecondText = 1307;
constexpr int kTimeModeParam = 200;
// Indexes into the extra values of a step's parameter; StoreProgramSteps writes these slots and
// leaves the others as they are.
constexpr int kDirectionSlot = 1;
constexpr int kFrequencySlot = 3;
constexpr int kTimeIntSlot = 5;
constexpr int kTimeDecSlot = 7;
constexpr int kSecondPartLimit = 60;
constexpr int kLargestTimePart = 99;

QString IntText(int value)
{
    return value == -1 ? QString() : QString::number(value);
}

// One matching range is enough, and both ends belong to it. A range whose Min is not below its Max
// stands for the single value Min, so 5 to 5 accepts 5 alone. A definition without ranges accepts
// nothing.
bool InRanges(const ParamDef& def, float v)
{
    for (const ParamRange& r : def.Ranges) {
        if (r.Min >= r.Max ? v == r.Min : (r.Min <= v && v <= r.Max)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Values and definitions run in parallel, so the index found in one picks the factory text in the
// other. The result 0 is also a real mode (minutes and seconds), so a caller cannot tell a missing
// station from it by the number alone.
int ReadTimeMode()
{
    const StationData* data = CurrentStationData();
    if (data == nullptr) {
        ShowMessage(kNoStationMessage);
        return 0;
    }
    const std::span<const ParamDef> defs = LoadedParamDefs();
    for (std::size_t i = 0; i < data->Values.size(); ++i) {
        if (data->Values[i].ParamNo != kTimeModeParam) {
            continue;
        }
        const float present = data->Values[i].Present;
        if (present != kNoValue) {
            return static_cast<int>(std::lround(present));
        }
        return i < defs.size() ? static_cast<int>(LeadingNumber(defs[i].FactoryText)) : 0;
    }
    return 0;
}

// On false the two outputs keep what the caller had in them.
bool TimeUnitTexts(int mode, int& first, int& second)
{
    switch (mode) {
    case 1:
    case 3:
        first = kHourText;
        second = kMinText;
        return true;
    case 0:
    case 2:
        first = kMinText;
        second = kSecondText;
        return true;
    default:
        return false;
    }
}

// The three texts are numbered in a row from kStopText, so code 2 loads 1316.
QString DirectionText(int code)
{
    return code >= 0 && code <= 2 ? QStringLiteral("  ") + LoadText(kStopText + code) : QString();
}

// Compares with the texts as the string table gives them now, so DirectionText and this method
// agree whatever their wording. An empty cell is ruled out first and cannot match a text that
// loads blank.
int DirectionCode(const QString& text)
{
    const QString t = text.trimmed();
    for (int code = 0; code <= 2; ++code) {
        if (!t.isEmpty() && t == LoadText(kStopText + code).trimmed()) {
            return code;
        }
    }
    return 255;
}

// The first record with both the number and the unit "Hz" decides. The ranges are tested on the
// formatted text, not the typed one, so the verdict is on the number the cell will show.
FrequencyCheck CheckProgramFrequency(const QString& text, int paramNo)
{
    for (const ParamDef& def : LoadedParamDefs()) {
        if (def.ParamNo != paramNo || def.Unit != QLatin1String("Hz")) {
            continue;
        }
        FrequencyCheck check;
        check.Formatted = FormatByIncrement(def.Increment[0], text);
        const auto value = static_cast<float>(LeadingNumber(check.Formatted));
        // A RangeCheck other than 0 switches the range test off.
        check.Accepted = def.RangeCheck != 0 || InRanges(def, value);
        return check;
    }
    return {};
}

QString FrequencyEntry(const QString& text)
{
    if (text.isEmpty() || IsNumeric(text)) {
        return text;
    }
    return GeneralNumber(LeadingNumber(text.trimmed()));
}

bool SecondPartInRange(const QString& text)
{
    return static_cast<int>(LeadingNumber(text)) < kSecondPartLimit;
}

// The lower bounds also refuse the unset marker -1 of the time parts. The frequency is turned into
// text first, so that it passes through the same rounding and check as a cell.
bool StepInRange(const ProgramStep& step, int paramNo)
{
    return step.Frequency >= 0.0f && CheckProgramFrequency(GeneralNumber(step.Frequency), paramNo).Accepted &&
           step.TimeInt >= 0 && step.TimeInt <= kLargestTimePart && step.TimeDec >= 0 &&
           step.TimeDec < kSecondPartLimit;
}

StepCells PresentCells(const ProgramStep& step)
{
    // The direction alone tells whether a present step exists; the other fields are not looked at.
    if (step.Direction == 255) {
        return {};
    }
    return {DirectionText(step.Direction), GeneralNumber(step.Frequency), QString::number(step.TimeInt),
            QString::number(step.TimeDec)};
}

// An updated step may be half filled, so each unset field becomes an empty cell of its own, which
// CollectIncompleteSteps can then count. A frequency outside its ranges is still shown, as only
// the formatted text is taken here.
StepCells UpdatedCells(const ProgramStep& step, int paramNo)
{
    StepCells cells;
    cells.Direction = step.Direction == 255 ? QString() : DirectionText(step.Direction);
    if (step.Frequency != kNoValue) {
        cells.Frequency = CheckProgramFrequency(GeneralNumber(step.Frequency), paramNo).Formatted;
    }
    cells.TimeInt = IntText(step.TimeInt);
    cells.TimeDec = IntText(step.TimeDec);
    return cells;
}

std::vector<IncompleteStep> CollectIncompleteSteps(const StepPage& cells)
{
    std::vector<IncompleteStep> steps;
    for (int k = 0; k < kProgramSteps; ++k) {
        const StepCells& c = cells[static_cast<std::size_t>(k)];
        const IncompleteStep s{k + 1, !c.Direction.isEmpty(), !c.Frequency.isEmpty(), !c.TimeInt.isEmpty(),
                               !c.TimeDec.isEmpty()};
        const int filled = int{s.Direction} + int{s.Frequency} + int{s.TimeInt} + int{s.TimeDec};
        // With only direction and frequency filled the count is 2 and the step is reported; 0 is
        // an unused step and 4 a complete one.
        if (filled > 0 && filled < 4) {
            steps.push_back(s);
        }
    }
    return steps;
}

// Empty cells turn into the unset markers that UpdatedCells reads. Ranges are not checked here;
// that is the task of StepInRange.
ProgramStep StepFromCells(const StepCells& cells)
{
    ProgramStep step;
    step.Direction = static_cast<std::uint8_t>(DirectionCode(cells.Direction));
    step.Frequency = cells.Frequency.isEmpty() ? kNoValue : static_cast<float>(LeadingNumber(cells.Frequency));
    step.TimeInt = cells.TimeInt.isEmpty() ? std::int16_t{-1} : static_cast<std::int16_t>(LeadingNumber(cells.TimeInt));
    step.TimeDec = cells.TimeDec.isEmpty() ? std::int16_t{-1} : static_cast<std::int16_t>(LeadingNumber(cells.TimeDec));
    return step;
}

bool StoreProgramSteps(const StepPage& cells)
{
    StationData* data = CurrentStationData();
    if (data == nullptr) {
        ShowMessage(kNoStationMessage);
        return false;
    }
    for (int k = 0; k < kProgramSteps; ++k) {
        const ProgramStep step = StepFromCells(cells[static_cast<std::size_t>(k)]);
        data->ProgramUpdated[static_cast<std::size_t>(k)] = step;
        for (std::size_t i = 0; i < data->Values.size(); ++i) {
            if (data->Values[i].ParamNo != kFirstStepParam + k) {
                continue;
            }
            if (step.Direction == 255) {
                data->Values[i].Updated = kNoValue;
            }
            // The extra values are indexed like Values but may be fewer, hence the bound.
            if (i < data->ExtraValues.size()) {
                auto& extra = data->ExtraValues[i].Value;
                if (step.Direction != 255) {
                    extra[kDirectionSlot] = step.Direction;
                }
                extra[kFrequencySlot] = step.Frequency;
                extra[kTimeIntSlot] = step.TimeInt;
                extra[kTimeDecSlot] = step.TimeDec;
            }
            break;
        }
    }
    // Sent once after the loop, so that listeners find all thirty steps stored.
    emit SystemData().Changes->StationValuesChanged(SystemData().CurrentStation);
    return true;
}

void MarkAllListRows(GridModel& grid)
{
    const StationData* data = CurrentStationData();
    if (data == nullptr) {
        return;
    }
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        const int n = RowParamNo(grid, row);
        // Also keeps the index below in bounds: Pr.205 reads entry 4, and rows of other parameters
        // keep their marker cells.
        if (n < kFirstStepParam || n >= kFirstStepParam + kProgramSteps) {
            continue;
        }
        const bool pending = data->ProgramUpdated[static_cast<std::size_t>(n - kFirstStepParam)].Direction != 255;
        ShowPresentText(grid, row, pending ? References().ChangedText : QString());
    }
}

std::array<ProgramStep, kProgramSteps> StoredSteps(bool updated)
{
    const StationData* data = CurrentStationData();
    if (data == nullptr) {
        return {};
    }
    // The caller gets a copy, so editing it leaves the station's data alone.
    return updated ? data->ProgramUpdated : data->ProgramPresent;
}
