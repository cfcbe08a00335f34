/*
 * Turns the rows of a list grid into the field lists that the list-file writers store, with
 * helpers that name a file's kind and tell values from blanks. ListFileRows takes six cell texts a
 * row and, in the new layout, finds the row's parameter through RowNumber and GetParamValueVectors
 * to fill fields 5 to 20 from the station's data. A value equal to its no-value mark becomes a
 * blank field, so the mark used to fill the vectors must be the one used to write them.
 */
#include "app/paramfiles/ListFileFormat.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/Language.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/StationRecords.h"
#include "grid/GridModel.h"
#include "modelfile/CommaItems.h"
#include "modelfile/NumberText.h"

#include <algorithm>

namespace {

constexpr int kFirstSettingField = 5;

bool IsStep(int paramNo)
{
    return paramNo >= 201 && paramNo <= 230;
}

float StepDirection(std::uint8_t direction)
{
    return direction == 255 ? kNoValue : static_cast<float>(direction);
}

// Fills elements 1 to 4, settings 2 to 5; element 0 keeps the parameter's own value and elements 5
// to 7 keep their mark.
void FillStep(std::array<float, kSettingCount>& side, const ProgramStep& step)
{
    side[1] = StepDirection(step.Direction);
    side[2] = step.Frequency;
    side[3] = static_cast<float>(step.TimeInt);
    side[4] = static_cast<float>(step.TimeDec);
}

QString FieldOf(float value, float mark)
{
    return value == mark ? QString() : ValueText(value);
}

}  // namespace

ListFileKind ListFileKindOf(const QString& path)
{
    // A four-letter extension leaves its dot outside these characters: "list.xlsx" gives "XLSX"
    // and ends as None.
    const QString end = path.right(4).toUpper();
    if (end == QLatin1String(".PRM")) {
        return ListFileKind::Prm;
    }
    if (end == QLatin1String(".CSV") || end == QLatin1String(".TXT")) {
        return ListFileKind::Text;
    }
    if (end == QLatin1String(".XLS")) {
        return ListFileKind::Xls;
    }
    return ListFileKind::None;
}

bool IsFileCalibrationParam(int p)
{
    return (p >= 902 && p <= 905) || (p >= 915 && p <= 920) || p == 922 || p == 923 || (p >= 926 && p <= 929);
}

float FurtherNoValue(int paramNo)
{
    // The range is wider than that of IsFileCalibrationParam: 921 has no second value, yet it
    // takes the -32768 mark.
    return paramNo >= 900 && paramNo <= 929 ? kNoExtraValue : kNoValue;
}

QString ValueText(float value)
{
    return QString::fromStdString(SingleToText(value));
}

QStringList FurtherTitles(int languageBase)
{
    const bool japanese = languageBase == kLanguageJapanese;
    const QString present = japanese ? QString::fromUtf8("\xe7\x8f\xbe\xe8\xa8\xad\xe5\xae\x9a\xe5\x80\xa4")
                                     : QStringLiteral("PreSent Setting");
    const QString updated =
        japanese ? QString::fromUtf8("\xe5\xa4\x89\xe6\x9b\xb4\xe5\x80\xa4") : QStringLiteral("Update Val");
    QStringList titles;
    // k runs from 2 to 8: seven pairs, 14 titles, which with the six cell texts make twenty
    // fields.
    for (int k = 2; k <= kSettingCount; ++k) {
        titles << present + QString::number(k) << updated + QString::number(k);
    }
    return titles;
}

ValueVectors GetParamValueVectors(const StationData& data, int paramNo)
{
    ValueVectors v;
    const float mark = FurtherNoValue(paramNo);
    v.Present.fill(mark);
    v.Updated.fill(mark);
    // Setting 1 uses kNoValue also for 900 to 929, where the fill above has set the other mark.
    v.Present[0] = kNoValue;
    v.Updated[0] = kNoValue;
    const auto found = std::find_if(data.Values.begin(), data.Values.end(),
                                    [paramNo](const ParamValue& value) { return value.ParamNo == paramNo; });
    if (found == data.Values.end()) {
        return v;
    }
    const auto i = static_cast<std::size_t>(found - data.Values.begin());
    v.Present[0] = found->Present;
    v.Updated[0] = found->Updated;
    if (IsStep(paramNo)) {
        const auto s = static_cast<std::size_t>(paramNo - 201);
        FillStep(v.Present, data.ProgramPresent[s]);
        FillStep(v.Updated, data.ProgramUpdated[s]);
    } else if (IsFileCalibrationParam(paramNo) && i < data.ExtraValues.size()) {
        // The second values lie in ExtraValues at the index of the Values record; where
        // ExtraValues is shorter, the marks stay.
        v.Present[1] = data.ExtraValues[i].Value[0];
        v.Updated[1] = data.ExtraValues[i].Value[1];
    }
    return v;
}

const StationData* ListStationData()
{
    const int s = StationIndex();
    const auto& params = SystemData().StationParams;
    // The pointer leads into StationParams itself, so it must not be kept past a change of that
    // vector.
    return s >= 0 && s < static_cast<int>(params.size()) ? &params[static_cast<std::size_t>(s)] : nullptr;
}

int RowNumber(const QString& text)
{
    const std::optional<std::int16_t> n = ToInteger(LeadingNumber(text.toStdString()));
    return n ? *n : 0;
}

std::vector<QStringList> ListFileRows(const GridModel& grid, const StationData* data, bool oldLayout, int languageBase)
{
    std::vector<QStringList> rows;
    rows.reserve(static_cast<std::size_t>(grid.MaxRows()) + 1);
    for (int r = 0; r <= grid.MaxRows(); ++r) {
        QStringList fields;
        for (int c = 1; c <= kOldFieldCount; ++c) {
            fields << grid.Text(c, r);
        }
        if (!oldLayout) {
            if (r == 0) {
                fields << FurtherTitles(languageBase);
            } else {
                const int n = RowNumber(fields[0]);
                const ValueVectors v = GetParamValueVectors(data != nullptr ? *data : StationData{}, n);
                const float mark = FurtherNoValue(n);
                // The station's stored values replace the cell texts of fields 5 and 6, so an edit
                // to the grid's text alone does not reach these rows.
                fields[kFirstSettingField - 1] = FieldOf(v.Present[0], kNoValue);
                fields[kFirstSettingField] = FieldOf(v.Updated[0], kNoValue);
                for (int k = 1; k < kSettingCount; ++k) {
                    // k = 1 gives fields 7 and 8, k = 7 fields 19 and 20.
                    fields << FieldOf(v.Present[static_cast<std::size_t>(k)], mark)
                           << FieldOf(v.Updated[static_cast<std::size_t>(k)], mark);
                }
            }
        }
        rows.push_back(std::move(fields));
    }
    return rows;
}
