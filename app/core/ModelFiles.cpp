/*
 * Keeps the table of known models and finds the definition file for a model name and capacity.
 * ListModelFiles fills the file list and empties the cache, so it has to run before LoadModelTable
 * and the file searches, which go through that list by index. FileInfo reads the machine
 * information of a file on first use and caches it by path. The state is in the one ModelTable
 * record, and the file searches may also change a model's parameter count there.
 */
#include "app/core/ModelFiles.h"

#include "app/core/FileErrors.h"
#include "app/core/ProgramFolders.h"
#include "app/core/Settings.h"
#include "app/core/SystemDataRecord.h"
#include "modelfile/ModelFile.h"

#include <QDir>
#include <QHash>

#include <optional>
#include <stdexcept>

namespace {

const QString kSplitModel = QStringLiteral("VQ-M440");
const QString kSplitFileBase = QStringLiteral("vqm440");
constexpr float kSplitCapacity = 55.0f;

// Entries already begin with "/", so they are joined to the folder without a separator.
QString FullPath(const QString& entry)
{
    return LanguageFolder() + entry;
}

// The machine information of ModelFiles entry i (empty Name when unreadable).
const MachineInfo& FileInfo(int i)
{
    // The returned reference points into the cache. Use it before the next FileInfo or
    // ListModelFiles call, because an insert or a clear can invalidate it.
    const QString path = FullPath(ModelTable().ModelFiles[i]);
    auto found = ModelTable().FileInfoCache.constFind(path);
    if (found != ModelTable().FileInfoCache.constEnd()) {
        return *found;
    }
    MachineInfo info;
    std::string bytes;
    std::string error;
    if (ReadFileBytes(path, bytes, kMaxModelFileSize) != 0 ||
        !ReadMachineInfo(bytes, ModelFileCodePage(path.toStdString()), info, error)) {
        // Drops whatever was read before the failure. The empty result is cached too, so a bad
        // file is not read again until the cache is cleared.
        info = MachineInfo();
    }
    return *ModelTable().FileInfoCache.insert(path, info);
}

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Turns a missing number into an exception that names the key, its text and the file. It passes
// through ToModelInfo and LoadModelTable to the caller of the latter.
std::int16_t Converted(const std::optional<std::int16_t>& number, const char* key, const std::string& text,
                       const QString& file)
{
    if (!number) {
        const QString where = QStringLiteral(" (%1 \"%2\": %3)").arg(QString::fromLatin1(key), Text(text), file);
        throw std::runtime_error((ErrorDescription(kErrTypeMismatch) + where).toLocal8Bit().toStdString());
    }
    return *number;
}

ModelInfo ToModelInfo(const MachineInfo& m, const QString& file)
{
    ModelInfo info;
    info.Name = Text(m.Name);
    info.TypeCode = Text(m.TypeCode);
    info.VCapacity = Converted(m.VoltageClass, "VCapacity", m.VCapacity, file);
    info.Code = Converted(m.ModelCode, "Code", m.Code, file);
    info.Capacity.assign(m.CapacityKw.begin(), m.CapacityKw.end());
    info.ICapacity.assign(m.RatedCurrent.begin(), m.RatedCurrent.end());
    for (const std::string& option : m.Option) {
        info.Option.append(Text(option));
    }
    info.Paramater = m.Paramater;
    info.SoftWareVersion = Text(m.SoftWareVersion);
    return info;
}

// Capacities and currents belong together by index, so only the length of the shorter list counts:
// three capacities with two currents make two pairs.
std::size_t PairCount(const ModelInfo& m)
{
    return std::min(m.Capacity.size(), m.ICapacity.size());
}

// Appends `from`'s complete pairs after `to`'s last complete pair.
void AppendPairs(ModelInfo& to, const ModelInfo& from)
{
    // Both lists are cut to the complete pairs first; otherwise a surplus capacity would shift the
    // appended ones against their currents.
    const std::size_t keep = PairCount(to);
    to.Capacity.resize(keep);
    to.ICapacity.resize(keep);
    for (std::size_t k = 0; k < PairCount(from); ++k) {
        to.Capacity.push_back(from.Capacity[k]);
        to.ICapacity.push_back(from.ICapacity[k]);
    }
}

// Two files of one model whose capacity ranges follow each other become one entry.
void MergeSplitModels(std::vector<ModelInfo>& records)
{
    for (std::size_t j = 0; j < records.size(); ++j) {
        // An empty Name marks an entry already merged into another. The inner loop ends once entry
        // j is emptied, since its pairs now belong to entry i.
        for (std::size_t i = j + 1; i < records.size() && !records[j].Name.isEmpty(); ++i) {
            // The pair count and the empty test protect the index minus one and the front() call
            // below.
            if (records[i].Name.isEmpty() || records[i].Name != records[j].Name || PairCount(records[j]) == 0 ||
                records[i].Capacity.empty()) {
                continue;
            }
            const float last = records[j].Capacity[PairCount(records[j]) - 1];
            const float first = records[i].Capacity.front();
            // If entry j ends at 55 and entry i starts at 75, i is appended to j. If j ends higher
            // than i starts, j goes behind i instead; on equal values both stay.
            if (last < first) {
                AppendPairs(records[j], records[i]);
                records[i].Name.clear();
            } else if (last > first) {
                AppendPairs(records[i], records[j]);
                records[j].Name.clear();
            }
        }
    }
}

// The first ModelFiles index whose file holds the model; -1 when none.
int FirstFileOf(const QString& modelName)
{
    for (int i = 0; i < ModelTable().ModelFiles.size(); ++i) {
        if (Text(FileInfo(i).Name) == modelName) {
            return i;
        }
    }
    return -1;
}

// The ModelFiles index of the file of the split model for `capacity`: the base
// file up to 55 kW, the "L" file above (names compared without regard to case).
int SplitModelFile(int index, float capacity)
{
    const QString entry = ModelTable().ModelFiles[index];
    const int dot = entry.lastIndexOf(QLatin1Char('.'));
    // For "/vqm440.inv" the dot is at 7, so the base is the 6 characters "vqm440" and the
    // extension ".inv". A capacity of 75 then looks for "/vqm440l.inv".
    const QString base = entry.mid(1, dot - 1);
    const QString ext = entry.mid(dot);
    QString wanted;
    if (capacity > kSplitCapacity && base.compare(kSplitFileBase, Qt::CaseInsensitive) == 0) {
        wanted = base + QLatin1Char('l');
    } else if (capacity <= kSplitCapacity &&
               base.compare(kSplitFileBase + QLatin1Char('l'), Qt::CaseInsensitive) == 0) {
        wanted = base.left(base.size() - 1);
    } else {
        return index;
    }
    for (int i = 0; i < ModelTable().ModelFiles.size(); ++i) {
        if (ModelTable().ModelFiles[i].compare(QLatin1Char('/') + wanted + ext, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    // When the partner file is not in the list, the file already found is used.
    return index;
}

// Stores a file's parameter count as the model's own.
void StoreParamCount(const QString& modelName, std::int16_t count)
{
    const int m = FindModel(modelName);
    // FindModel returns 99 for an unknown name, which must not be used as an index. A count of 0,
    // as from an unreadable file, does not replace the stored one.
    if (m != 99 && count > 0) {
        ModelTable().Models[static_cast<std::size_t>(m)].Paramater = count;
    }
}

}  // namespace

ModelTableRecord& ModelTable()
{
    static ModelTableRecord held;
    return held;
}

void ResetModelTable()
{
    // Assigns into the existing object, so references to the record itself stay valid while its
    // contents are replaced.
    ModelTable() = ModelTableRecord{};
}

void ListModelFiles()
{
    ModelTable().FileInfoCache.clear();
    QStringList names;
    for (const QString& name :
         QDir(LanguageFolder()).entryList({Settings().InvFilePath}, QDir::Files, QDir::Unsorted)) {
        names.append(QLatin1Char('/') + name);
    }
    // The folder listing comes unsorted. Sorting by character code fixes the order, and with it
    // which file FirstFileOf picks when several hold the same model.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.compare(b) < 0; });
    ModelTable().ModelFiles = names;
}

void LoadModelTable()
{
    std::vector<ModelInfo> records;
    for (int j = 0; j < ModelTable().ModelFiles.size(); ++j) {
        const MachineInfo& info = FileInfo(j);
        if (!info.Name.empty()) {
            records.push_back(ToModelInfo(info, ModelTable().ModelFiles[j]));
        }
    }
    MergeSplitModels(records);
    std::erase_if(records, [](const ModelInfo& m) { return m.Name.isEmpty(); });
    // The table is replaced last, so an exception from ToModelInfo leaves the former models in
    // place.
    ModelTable().Models = std::move(records);
}

int GetSeriesCode(const QString& modelName)
{
    return SeriesOfModelName(modelName.toStdString());
}

int GetModelVariant(const QString& modelName)
{
    // Looks at the eighth character: "VQ-M440E" gives 2, "VQ-M440S" gives 1, and "VQ-M440", which
    // has only seven, gives 0.
    const QString c = modelName.mid(7, 1);
    if (c == QLatin1String("E")) {
        return 2;
    }
    return c == QLatin1String("S") ? 1 : 0;
}

QString FindModelFile(const QString& modelName)
{
    int n = FirstFileOf(modelName);
    if (n < 0) {
        return QString();
    }
    if (modelName == kSplitModel) {
        // The file depends on the capacity selected in the system data, so that must be set before
        // this call.
        n = SplitModelFile(n, SystemData().SelectedCapacity);
        StoreParamCount(modelName, FileInfo(n).Paramater);
    }
    return FullPath(ModelTable().ModelFiles[n]);
}

QString FindModelFileByCapacity(const QString& modelName, int, int& paramCount, float capacity)
{
    paramCount = 0;
    int n = FirstFileOf(modelName);
    if (n < 0) {
        return QString();
    }
    // Models with this prefix may be spread over several files, so the search goes on for one that
    // lists the capacity. Without a match, the first file stays chosen.
    if (modelName.left(5) == QLatin1String("VQ-M4")) {
        for (int i = n; i < ModelTable().ModelFiles.size(); ++i) {
            const MachineInfo& info = FileInfo(i);
            if (Text(info.Name) != modelName) {
                continue;
            }
            const bool holds = std::any_of(info.CapacityKw.begin(), info.CapacityKw.end(),
                                           [&](double c) { return static_cast<float>(c) == capacity; });
            if (holds) {
                n = i;
                break;
            }
        }
    }
    paramCount = FileInfo(n).Paramater;
    StoreParamCount(modelName, FileInfo(n).Paramater);
    return FullPath(ModelTable().ModelFiles[n]);
}

int FindModel(const QString& modelName)
{
    for (std::size_t i = 0; i < ModelTable().Models.size(); ++i) {
        if (ModelTable().Models[i].Name == modelName) {
            return static_cast<int>(i);
        }
    }
    return 99;
}

int FindCapacity(int modelIndex, float capacity)
{
    // While the table has fewer than 100 models, the 99 that FindModel returns for an unknown name
    // fails this test and gives 99 again.
    if (modelIndex < 0 || modelIndex >= static_cast<int>(ModelTable().Models.size())) {
        return 99;
    }
    const std::vector<float>& list = ModelTable().Models[static_cast<std::size_t>(modelIndex)].Capacity;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The match is exact, so `capacity` must be the same float as the one in the table; a
        // rounded value finds nothing.
        if (list[i] == capacity) {
            return static_cast<int>(i);
        }
    }
    return 99;
}
