/*
 * Reads and writes the system file, whose header announces a run of station records of varying
 * length. A load locates the records from the header, checks their numbers, and merges each one
 * into arrays built from the model definition file; SystemData() is assigned only after all that
 * has succeeded. A save stamps the station table, builds the whole file in memory and then writes
 * it in one step. Copying one station from another file takes two calls: ListSystemFileStations
 * fills the list that ReadSystemFileStation checks its station against.
 */
#include "app/core/SystemFile.h"

#include "app/core/FileErrors.h"
#include "app/core/Language.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/ModelFiles.h"
#include "app/core/Profile.h"
#include "app/core/ProgramFolders.h"
#include "app/core/RuntimeError.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/SystemFileFormat.h"
#include "platform/AtomicFile.h"

#include <QFileInfo>

#include <deque>
#include <map>
#include <optional>

namespace {

// Where a configured station's record lies in the file.
struct RecordSpan {
    int station = 0;
    // The count in the file, which may differ from the count the model definition gives.
    int storedCount = 0;
    bool sensor = false;
    bool newFormat = false;
    // Counted from the start of the file, header included.
    std::size_t offset = 0;
};

// The first model whose trimmed name equals the station's trimmed model name.
bool ModelKnown(const QString& modelName)
{
    for (const ModelInfo& m : ModelTable().Models) {
        if (m.Name.trimmed() == modelName) {
            return true;
        }
    }
    return false;
}

// Locates every configured station's record by its header entry; every record must
// lie within the file. 0 or the error number.
int LocateRecords(const SystemHeader& header, std::size_t fileSize, std::vector<RecordSpan>& spans)
{
    // Records follow the header without gaps in station order, so each offset is the sum of the
    // sizes before it; one wrong size would misplace every later record.
    std::size_t offset = kHeaderSize;
    for (int s = 0; s < kStationCount; ++s) {
        const StationInfo& entry = header.Station[static_cast<std::size_t>(s)];
        const QString model = entry.ModelName.Trimmed();
        if (model.isEmpty()) {
            // An unconfigured station takes no space in the file, so the offset stays.
            continue;
        }
        if (entry.ParamCount < 0) {
            return kErrBadFileLength;
        }
        // The record itself does not say what it contains: the model's series decides whether a
        // sensor block is there, and the version stamp whether further values follow.
        RecordSpan span{s, entry.ParamCount, GetSeriesCode(model) == kSeriesP3, IsNewFormatStamp(entry.SwVersion),
                        offset};
        const std::size_t size = StationRecordSize(span.storedCount, span.sensor, span.newFormat);
        // Compared by subtraction so that offset + size cannot overflow, and the first test keeps
        // the subtraction from going below zero. With a file of 1000 bytes, offset 900 and size
        // 150, 900 > 850 refuses the record.
        if (size > fileSize || offset > fileSize - size) {
            return kErrInputPastEnd;
        }
        offset += size;
        spans.push_back(span);
    }
    return 0;
}

// Reads `count` stored records and merges them by parameter number into `built`,
// whatever their order: the n-th stored record of a number goes to the n-th entry of
// that number (a parameter of several records has several); records with no place
// in `built` are dropped.
template <typename Record, typename Read, typename Copy>
void MergeStored(ByteReader& in, int count, std::vector<Record>& built, Read read, Copy copy)
{
    // Queues the places of each number in order. With built numbers 5, 7, 7 and stored 7, 5, 7,
    // the stored records go to indexes 1, 0 and 2.
    std::map<int, std::deque<std::size_t>> places;
    for (std::size_t j = 0; j < built.size(); ++j) {
        places[built[j].ParamNo].push_back(j);
    }
    for (int k = 0; k < count; ++k) {
        Record stored;
        // Read even if the record is dropped afterwards, because the reader must move past it to
        // reach the next one.
        read(in, stored);
        const auto free = places.find(stored.ParamNo);
        if (free != places.end() && !free->second.empty()) {
            copy(built[free->second.front()], stored);
            free->second.pop_front();
        }
    }
}

// One station's record as stored, values and further values taken as they are.
StationData ReadStoredRecord(ByteReader& in, const RecordSpan& span)
{
    StationData record;
    // The order of reads is the record layout WriteSystemFile produces: lists, values, basic
    // settings, sensor settings if the series has them, then further values in the new format.
    ReadLists(in, record);
    record.Values.resize(static_cast<std::size_t>(span.storedCount));
    for (ParamValue& v : record.Values) {
        ReadValue(in, v);
    }
    ReadBasic(in, record.Basic);
    if (span.sensor) {
        ReadSensor(in, record.Sensor);
    }
    record.ExtraValues.resize(record.Values.size());
    for (std::size_t k = 0; k < record.Values.size(); ++k) {
        if (span.newFormat) {
            ReadExtra(in, record.ExtraValues[k]);
        } else {
            // The old format stores no further values, so unset ones with the matching number keep
            // both arrays equally long.
            record.ExtraValues[k] = UnsetExtra(record.Values[k].ParamNo);
        }
    }
    return record;
}

// A station's record merged into arrays built from its model definition file. When
// that file is missing or broken the stored values are kept as they are, so a later
// save writes them back unchanged.
StationData LoadStationRecord(ByteReader& in, const RecordSpan& span, const StationInfo& entry)
{
    // A copy taken before anything is read, because the fallback has to start again at the first
    // byte of the record.
    const ByteReader start = in;
    StationData record;
    ReadLists(in, record);
    const QString model = entry.ModelName.Trimmed();
    const int m = FindModel(model);
    // Without a model entry the stored count is the only one at hand; otherwise the model's own
    // count sets the length.
    const int paramCount = m == 99 ? span.storedCount : ModelTable().Models[static_cast<std::size_t>(m)].Paramater;
    if (!LoadModelParamValues(record, paramCount, model, span.station, entry.Capacity)) {
        ByteReader again = start;
        return ReadStoredRecord(again, span);
    }
    // Only the two values are taken over; the parameter number and the order stay those of the
    // model definition.
    MergeStored(in, span.storedCount, record.Values, ReadValue, [](ParamValue& to, const ParamValue& from) {
        to.Present = from.Present;
        to.Updated = from.Updated;
    });
    // MergeStored has consumed exactly storedCount records, dropped ones included, so the reader
    // now stands at the basic settings.
    ReadBasic(in, record.Basic);
    if (span.sensor) {
        ReadSensor(in, record.Sensor);
    }
    // For an old-format record the unset markers from LoadModelParamValues simply remain.
    if (span.newFormat) {
        MergeStored(in, span.storedCount, record.ExtraValues, ReadExtra, [](ParamExtra& to, const ParamExtra& from) {
            std::copy(from.Value.begin(), from.Value.begin() + 14, to.Value.begin());
        });
    }
    return record;
}

// The result is false in every case, so a caller can report the error and leave in one statement.
bool ReportReadError(int number)
{
    SetRuntimeError(number, ErrorDescription(number));
    ShowMessage(500);
    return false;
}

// The stamp of a station written in the new format: the SWVersion setting, never
// one that would read back as the old format.
FixedText<8> NewFormatStamp()
{
    const bool japanese = Settings().LanguageBase == kLanguageJapanese;
    const QString settings =
        JoinPath(LanguageFolder(), japanese ? QStringLiteral("KELDARIN.INI") : QStringLiteral("keldarin_e.ini"));
    QString value;
    FixedText<8> stamp;
    stamp.Assign(IniRead(settings, QString::fromLatin1(kSectionSetup), QStringLiteral("SWVersion"), value)
                     ? value.trimmed()
                     : QStringLiteral(" "));
    // LocateRecords tells the format from this stamp alone. If a new-format file carried a stamp
    // that reads as old, the further values would be left out of the sizes and the following
    // records would be looked for in the wrong place.
    if (!IsNewFormatStamp(stamp)) {
        stamp.Assign(japanese ? QStringLiteral("Ver3.0J") : QStringLiteral("Ver3.0E"));
    }
    return stamp;
}

// Gives nothing when the reader could not take a whole header from the bytes, so the result must
// be tested before use.
std::optional<SystemHeader> ReadHeaderOf(std::string_view bytes)
{
    ByteReader in(bytes);
    SystemHeader header;
    ReadHeader(in, header);
    if (!in.Ok()) {
        return std::nullopt;
    }
    return header;
}

// The header and the records it announces, without anything after the last one.
struct AnnouncedRecords {
    // The span offsets index into these bytes, which start with the header.
    std::string bytes;
    SystemHeader header;
    std::vector<RecordSpan> spans;
};

// Reads the header first, then only as far as its records reach; a file larger than
// the format allows is not read. 0 or the error number.
int ReadAnnounced(const QString& path, AnnouncedRecords& file)
{
    std::uint64_t size = 0;
    if (int error = ReadFileStart(path, kHeaderSize, file.bytes, size); error != 0) {
        return error;
    }
    // Tested before the second read, whose length follows from counts stored in the file.
    if (size > kMaxSystemFileSize) {
        return kErrBadFileLength;
    }
    const std::optional<SystemHeader> header = ReadHeaderOf(file.bytes);
    if (!header) {
        return kErrInputPastEnd;
    }
    file.header = *header;
    if (int error = LocateRecords(file.header, static_cast<std::size_t>(size), file.spans); error != 0) {
        return error;
    }
    // Spans are in ascending offset order, so the end of the last one is the end of all; with no
    // configured station only the header is needed.
    const RecordSpan* last = file.spans.empty() ? nullptr : &file.spans.back();
    const std::size_t end =
        last ? last->offset + StationRecordSize(last->storedCount, last->sensor, last->newFormat) : kHeaderSize;
    if (int error = ReadFileStart(path, end, file.bytes, size); error != 0) {
        return error;
    }
    // The spans were checked against the size from the first read; this catches a second read that
    // brings fewer bytes, as when the file was shortened in between.
    return file.bytes.size() < end ? kErrInputPastEnd : 0;
}

// True when every Single of the header and of the records is a number and no
// configured station has a negative capacity.
bool Plausible(const AnnouncedRecords& file)
{
    // The header is read a second time because the reader that ReadHeaderOf used, and with it the
    // answer of AllNumbers, is gone.
    ByteReader header(file.bytes);
    SystemHeader read;
    ReadHeader(header, read);
    if (!header.AllNumbers()) {
        return false;
    }
    for (const RecordSpan& span : file.spans) {
        // Only stations with a span are tested, since an unconfigured entry may well hold the -1
        // that ClearStationInfo sets.
        if (file.header.Station[static_cast<std::size_t>(span.station)].Capacity < 0.0f) {
            return false;
        }
        // The record is read only for its effect on this reader, which then reports whether every
        // Single was a number; the record itself is thrown away.
        ByteReader in(std::string_view(file.bytes).substr(span.offset));
        (void)ReadStoredRecord(in, span);
        if (!in.AllNumbers()) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool ReadSystemFile(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        ShowMessage(310, path);
        return false;
    }
    AnnouncedRecords file;
    if (int error = ReadAnnounced(path, file); error != 0) {
        return ReportReadError(error);
    }
    if (!Plausible(file)) {
        ShowMessage(18);
        return false;
    }
    SystemHeader& header = file.header;
    std::vector<RecordSpan> known;
    QStringList leftOut;
    for (const RecordSpan& span : file.spans) {
        const QString model = header.Station[static_cast<std::size_t>(span.station)].ModelName.Trimmed();
        if (ModelKnown(model)) {
            known.push_back(span);
        } else {
            // Kept as two digits, 3 as "03", for the message at the end; toInt turns it back into
            // the station number below.
            leftOut.append(QStringLiteral("%1").arg(span.station, 2, 10, QLatin1Char('0')));
        }
    }
    if (known.empty()) {
        ShowMessage(18);
        return false;
    }
    std::vector<StationData> loaded;
    for (const RecordSpan& span : known) {
        StationInfo& entry = header.Station[static_cast<std::size_t>(span.station)];
        // Each record gets its own reader at its own offset, so the skipped stations between them
        // need no reading.
        ByteReader in(std::string_view(file.bytes).substr(span.offset));
        loaded.push_back(LoadStationRecord(in, span, entry));
        // The header must announce the merged array, not the stored one: 280 stored values merged
        // into a definition of 300 make the count 300.
        entry.ParamCount = static_cast<std::int16_t>(loaded.back().Values.size());
    }
    // StationParams has no element for these stations, so their table entries are blanked to keep
    // the two in step.
    for (const QString& station : leftOut) {
        ClearStationInfo(header.Station[static_cast<std::size_t>(station.toInt())]);
    }
    // Nothing below returns false any more; a failure above this line leaves the system data as it
    // was.
    SystemData().StationTable = header;
    SystemData().StationParams = std::move(loaded);
    SystemData().BasicEdit.assign(SystemData().StationParams.size(), BasicSetting());
    SystemData().SensorEdit.assign(SystemData().StationParams.size(), SensorSetting());
    SystemData().CurrentSystemFile = path;
    SystemData().ListModified = 0;
    // Sent once the table, the arrays, the path and the flag are all in place, because listeners
    // pull what they show from SystemData().
    emit SystemData().Changes->StationTableChanged();
    if (!leftOut.isEmpty()) {
        ShowSystemMessage(1000, LoadText(1245) + QStringLiteral("\r\n") + LoadText(8) + QStringLiteral(" : ") +
                                    leftOut.join(QStringLiteral(", ")));
    }
    return true;
}

bool WriteSystemFile(const QString& path, int oldFormat)
{
    FixedText<8> stamp;
    // `oldFormat` has to be exactly 0 or 1: the stamp goes by 1 here, the further values by 0
    // further down.
    if (oldFormat == 1) {
        stamp.Assign(Settings().LanguageBase == kLanguageJapanese ? QStringLiteral("Ver2.0J")
                                                                  : QStringLiteral("Ver2.0E"));
    } else {
        stamp = NewFormatStamp();
    }
    // With nothing configured the list still holds one empty element; the count of 0 then wins and
    // only a header is written.
    const int count =
        std::min<int>(SystemData().ConfiguredCount, static_cast<int>(SystemData().ConfiguredStations.size()));
    if (static_cast<std::size_t>(count) > SystemData().StationParams.size()) {
        return ReportReadError(kErrSubscript);
    }
    // A pass of its own, because the header goes out before the records and must already carry
    // each one's stamp and count.
    for (int j = 0; j < count; ++j) {
        const int s = SystemData().ConfiguredStations[j].toInt();
        if (s < 0 || s >= kStationCount) {
            return ReportReadError(kErrSubscript);
        }
        StationInfo& entry = SystemData().StationTable.Station[static_cast<std::size_t>(s)];
        entry.SwVersion = stamp;
        entry.ParamCount =
            static_cast<std::int16_t>(SystemData().StationParams[static_cast<std::size_t>(j)].Values.size());
    }
    ByteWriter out;
    WriteHeader(out, SystemData().StationTable);
    // LocateRecords expects the records by rising station number, which holds as long as
    // ConfiguredStations is ascending.
    for (int j = 0; j < count; ++j) {
        const StationData& record = SystemData().StationParams[static_cast<std::size_t>(j)];
        const QString model =
            SystemData()
                .StationTable.Station[static_cast<std::size_t>(SystemData().ConfiguredStations[j].toInt())]
                .ModelName.Trimmed();
        WriteLists(out, record);
        for (const ParamValue& v : record.Values) {
            WriteValue(out, v);
        }
        WriteBasic(out, record.Basic);
        // The same series test as in LocateRecords; if the two differed, the sizes computed on
        // reading would not fit the file.
        if (GetSeriesCode(model) == kSeriesP3) {
            WriteSensor(out, record.Sensor);
        }
        if (oldFormat == 0) {
            // A reader expects one further record per value, so a shorter ExtraValues array is
            // filled up with unset ones.
            for (std::size_t k = 0; k < record.Values.size(); ++k) {
                WriteExtra(out, k < record.ExtraValues.size() ? record.ExtraValues[k]
                                                              : UnsetExtra(record.Values[k].ParamNo));
            }
        }
    }
    // The path and the modified flag below change only after the write has succeeded, so a failed
    // save still counts as unsaved.
    if (!platform::WriteFileAtomically(path.toStdString(), out.Data())) {
        return ReportReadError(kErrPathFileAccess);
    }
    SystemData().CurrentSystemFile = path;
    SystemData().ListModified = 0;
    return true;
}

int ListSystemFileStations(const QString& path)
{
    std::string bytes;
    std::uint64_t size = 0;
    int error = ReadFileStart(path, kHeaderSize, bytes, size);
    std::optional<SystemHeader> header = error == 0 ? ReadHeaderOf(bytes) : std::nullopt;
    if (!header) {
        // There are two ways to get here: the read failed with its own number, or it succeeded but
        // brought too few bytes for a header.
        ReportReadError(error != 0 ? error : kErrInputPastEnd);
        return 0;
    }
    // Cleared only once the header is valid, so a failed listing keeps the previous list.
    SystemData().FileStationList.fill(-1);
    int n = 0;
    for (int s = 0; s < kStationCount; ++s) {
        if (!header->Station[static_cast<std::size_t>(s)].ModelName.Trimmed().isEmpty()) {
            // Packs the numbers to the front: stations 3 and 7 give 3, 7, -1 and so on, and a
            // result of 2.
            SystemData().FileStationList[static_cast<std::size_t>(n++)] = s;
        }
    }
    return n;
}

int ReadSystemFileStation(const QString& path, int station)
{
    AnnouncedRecords file;
    if (ReadAnnounced(path, file) != 0 || station < 0 || station >= kStationCount) {
        return 500;
    }
    // A current station outside the table counts as having an empty model name.
    const QString current = SystemData().CurrentStation >= 0 && SystemData().CurrentStation < kStationCount
                                ? SystemData()
                                      .StationTable.Station[static_cast<std::size_t>(SystemData().CurrentStation)]
                                      .ModelName.Trimmed()
                                : QString();
    if (file.header.Station[static_cast<std::size_t>(station)].ModelName.Trimmed() != current) {
        return 19;
    }
    // The search stops before the first -1, or at the end of the array when all stations are
    // listed. Plausible comes last because it reads through every record.
    const auto end = std::find(SystemData().FileStationList.begin(), SystemData().FileStationList.end(), -1);
    if (std::find(SystemData().FileStationList.begin(), end, station) == end || !Plausible(file)) {
        return 18;
    }
    for (const RecordSpan& span : file.spans) {
        if (span.station == station) {
            ByteReader in(std::string_view(file.bytes).substr(span.offset));
            // Replaces whatever was there with one element, holding the values as stored and not
            // merged into the model definition.
            SystemData().FileParams = {ReadStoredRecord(in, span)};
            return 0;
        }
    }
    // Reached when the list names the station but this file has no record for it, as when the list
    // was filled from another file.
    return 18;
}
