/*
 * Turns a station number into facts about its model and builds fresh per-station records from the
 * model definition files. The lookups go from the station table entry through its trimmed model
 * name to the model table, and give a fixed fallback when a step finds nothing.
 * BuildStationParamData sizes the per-station arrays and hands each element to InitStationRecord,
 * which resets it and lets LoadModelParamValues lay out its parameters. The station table and
 * ConfiguredStations must be filled before BuildStationParamData runs, because it takes model,
 * count and capacity from them.
 */
#include "app/core/SystemData.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/ModelDefinitionFile.h"
#include "app/core/ModelFiles.h"
#include "app/core/SystemDataRecord.h"
#include "modelfile/NumberText.h"

#include <cmath>

namespace {

// The limit itself is not split: on a VQ-M4 name ending in CH, 55 gives "55K" and 75 gives "S75K".
constexpr float kSplitCapacity = 55.0f;

bool IsStation(int station)
{
    return station >= 0 && station < kStationCount;
}

const StationInfo* Entry(int station)
{
    // Null stands for a number outside the table, so callers test the pointer instead of the
    // range.
    return IsStation(station) ? &SystemData().StationTable.Station[static_cast<std::size_t>(station)] : nullptr;
}

// The model facts of the station's model; nullptr when it has none.
const ModelInfo* StationModel(int station)
{
    const StationInfo* entry = Entry(station);
    if (!entry) {
        return nullptr;
    }
    // FindModel answers 99 when no model matches; that must be caught before the result is used as
    // an index.
    const int m = FindModel(entry->ModelName.Trimmed());
    return m == 99 ? nullptr : &ModelTable().Models[static_cast<std::size_t>(m)];
}

// Values, ExtraValues, Basic and Sensor are left alone here; InitStationRecord renews those
// itself.
void ResetLists(StationData& record)
{
    record.Kobetu1.fill(-1);
    record.Kobetu2.fill(-1);
    record.UserInitPresent.fill(-1);
    record.UserInitUpdated.fill(-1);
    record.ProgramPresent.fill(ProgramStep());
    record.ProgramUpdated.fill(ProgramStep());
}

}  // namespace

ParamExtra UnsetExtra(int paramNo)
{
    ParamExtra extra;
    extra.ParamNo = static_cast<std::int16_t>(paramNo);
    // The range is inclusive: 900 and 929 get kNoExtraValue, 899 and 930 get kNoValue.
    const float marker = paramNo >= 900 && paramNo <= 929 ? kNoExtraValue : kNoValue;
    std::fill(extra.Value.begin(), extra.Value.begin() + 14, marker);
    return extra;
}

float GetStationCapacity(int station)
{
    const StationInfo* entry = Entry(station);
    // 10.0 covers only a number outside the table; a cleared entry still answers its stored -1.
    return entry ? entry->Capacity : 10.0f;
}

float GetStationICapacity(int station)
{
    const ModelInfo* model = StationModel(station);
    if (!model) {
        return 0.0f;
    }
    // Entry cannot be null here, since StationModel already went through it to find the model.
    const float capacity = Entry(station)->Capacity;
    for (std::size_t j = 0; j < model->Capacity.size() && j < model->ICapacity.size(); ++j) {
        // The two lists run in parallel, and the match is exact, so the station must hold the very
        // value the model table lists.
        if (model->Capacity[j] == capacity) {
            return model->ICapacity[j];
        }
    }
    return 0.0f;
}

int GetStationModelCode(int station)
{
    const ModelInfo* model = StationModel(station);
    return model ? model->Code : 0;
}

int GetStationVCapacity(int station)
{
    const ModelInfo* model = StationModel(station);
    return model ? model->VCapacity * 100 : 0;
}

QString GetStationTypeCode(int station)
{
    const ModelInfo* model = StationModel(station);
    return model ? model->TypeCode : QString();
}

QString MakeStationModelText(int station, QString* tail)
{
    const StationInfo* entry = Entry(station);
    const QString name = entry ? entry->ModelName.Trimmed() : QString();
    if (name.isEmpty()) {
        return QString();
    }
    // A name A-B-C splits into head "A-B" and rest "-C", the dash staying with the rest. With
    // fewer than two dashes the whole name is the head and the rest is empty.
    const int first = name.indexOf(QLatin1Char('-'));
    const int second = first < 0 ? -1 : name.indexOf(QLatin1Char('-'), first + 1);
    const QString head = second < 0 ? name : name.left(second);
    const QString rest = second < 0 ? QString() : name.mid(second);
    const QString capacity = QString::fromStdString(SingleToText(entry->Capacity));
    QString c = capacity + QLatin1Char('K');
    if (name.startsWith(QLatin1String("VQ-M4"))) {
        if (rest.endsWith(QLatin1String("EC")) || rest.endsWith(QLatin1String("NA"))) {
            const int m = FindModel(name);
            const int k = FindCapacity(m, entry->Capacity);
            if (k != 99 &&
                static_cast<std::size_t>(k) < ModelTable().Models[static_cast<std::size_t>(m)].ICapacity.size()) {
                const double current =
                    ModelTable().Models[static_cast<std::size_t>(m)].ICapacity[static_cast<std::size_t>(k)];
                // Tenths padded to five digits: 12.6 becomes 126 and then "00126", with no K after
                // it.
                c = QStringLiteral("%1").arg(std::lround(current * 10.0), 5, 10, QLatin1Char('0'));
            }
        } else if (rest.endsWith(QLatin1String("CH")) && entry->Capacity > kSplitCapacity) {
            c = QLatin1Char('S') + capacity + QLatin1Char('K');
        }
    }
    // An empty model name has returned before this point, leaving the caller's `tail` as it was.
    if (tail) {
        *tail = rest;
    }
    return head + QLatin1Char('-') + c + rest;
}

// The blank model name is what marks the entry as unconfigured: LocateRecords skips it by that
// name before it looks at the count.
void ClearStationInfo(StationInfo& entry)
{
    entry.ModelName.Assign(QString());
    for (FixedText<16>& option : entry.OptionName) {
        option.Assign(QString());
    }
    entry.Capacity = -1.0f;
    entry.ParamCount = -1;
    entry.SwVersion.Assign(QString());
}

void ClearSystemData()
{
    for (StationInfo& entry : SystemData().StationTable.Station) {
        ClearStationInfo(entry);
    }
    SystemData().ConfiguredCount = 0;
    // The list keeps one empty element, so its size is 1 even with no station; ConfiguredCount
    // tells that state apart.
    SystemData().ConfiguredStations = QStringList{QString()};
    // Announced last, so that listeners pulling from SystemData() find the cleared table.
    emit SystemData().Changes->StationTableChanged();
}

void BuildStationParamData(int count)
{
    const std::size_t n = static_cast<std::size_t>(std::max(count, 0));
    SystemData().StationParams.assign(n, StationData());
    SystemData().BasicEdit.assign(n, BasicSetting());
    SystemData().SensorEdit.assign(n, SensorSetting());
    // The index is the place in ConfiguredStations, not the station number: with "03" and "07"
    // configured, element 1 belongs to station 7. Elements beyond the list keep their default
    // state.
    for (std::size_t i = 0; i < n && i < static_cast<std::size_t>(SystemData().ConfiguredStations.size()); ++i) {
        const int station = SystemData().ConfiguredStations[static_cast<qsizetype>(i)].toInt();
        const StationInfo* entry = Entry(station);
        if (!entry) {
            continue;
        }
        InitStationRecord(SystemData().StationParams[i], SystemData().BasicEdit[i], SystemData().SensorEdit[i],
                          entry->ParamCount, entry->ModelName.Trimmed(), station, entry->Capacity);
    }
}

void InitStationRecord(StationData& record, BasicSetting& basicEdit, SensorSetting& sensorEdit, int paramCount,
                       const QString& modelName, int station, float capacity)
{
    ResetLists(record);
    // A failed load does not stop the reset: the value arrays are then empty and the settings
    // below are still renewed.
    LoadModelParamValues(record, paramCount, modelName, station, capacity);
    record.Basic = BasicSetting();
    record.Sensor = SensorSetting();
    basicEdit = BasicSetting();
    sensorEdit = SensorSetting();
}

bool LoadModelParamValues(StationData& record, int paramCount, const QString& modelName, int station, float capacity)
{
    int fileCount = 0;
    const QString path = FindModelFileByCapacity(modelName, station, fileCount, capacity);
    // For these models the count found along with the file replaces the caller's, unless it is
    // zero.
    if (modelName.startsWith(QLatin1String("VQ-M4")) && fileCount > 0) {
        paramCount = fileCount;
    }
    // Emptied before either early return, so a failed load cannot leave another model's values
    // behind.
    record.Values.clear();
    record.ExtraValues.clear();
    if (path.isEmpty()) {
        ShowMessage(15);
        return false;
    }
    ModelFileContents model;
    std::string error;
    if (!LoadModelDefinition(path, model, error)) {
        ShowMessage(16);
        return false;
    }
    // A count of 300 against 280 records gives 280 elements, and a negative count gives none.
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(paramCount, 0)), model.Records.size());
    record.Values.resize(n);
    record.ExtraValues.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const int number = model.Records[i].ParamNo;
        // Both arrays get the same parameter number at the same index and start without values;
        // stored values are filled in later by number.
        record.Values[i] = {static_cast<std::int16_t>(number), kNoValue, kNoValue};
        record.ExtraValues[i] = UnsetExtra(number);
    }
    return true;
}
