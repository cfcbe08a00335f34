#include "app/paramfiles/ListFileReader.h"

#include "app/core/FileErrors.h"
#include "app/core/Language.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/SystemDataRecord.h"
#include "app/paramfiles/ListFileWriter.h"
#include "app/paramfiles/XlsListFile.h"
#include "modelfile/CommaItems.h"
#include "platform/CodePage.h"

#include <cfloat>
#include <cmath>

namespace {

constexpr int kHeaderLines = 6;
constexpr int kModelLine = 1;
constexpr int kModelWidth = 16;
constexpr int kDetectFields = 8;
constexpr int kDetectField = 7;
constexpr int kModelDiffers = 19;
constexpr std::uint64_t kMaxFileBytes = 64ULL * 1024 * 1024;

QStringList Fields(const QString& line)
{
    const std::string utf8 = line.toStdString();
    QStringList fields;
    for (std::string_view item : SplitCommaLineViews(utf8)) {
        fields << QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())).trimmed();
    }
    return fields;
}

// The lines that hold anything, without their line ends.
QStringList Lines(const QString& text)
{
    QStringList lines;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        if (!line.trimmed().isEmpty()) {
            lines << line;
        }
    }
    return lines;
}

// The layout by the column-header row: six fields old, twenty new; any other count
// by the seventh field counted from the header row on ("0" old).
bool IsOldLayout(const QStringList& lines, qsizetype header)
{
    const QStringList first = Fields(lines[header]);
    if (first.size() == kOldFieldCount || first.size() == kNewFieldCount) {
        return first.size() == kOldFieldCount;
    }
    QStringList stream;
    for (qsizetype l = header; l < lines.size() && stream.size() < kDetectFields; ++l) {
        stream << Fields(lines[l]);
    }
    return stream.size() >= kDetectField && stream[kDetectField - 1] == QLatin1String("0");
}

// The twenty fields of a data line of `count` fields: a shorter line has empty missing
// fields; a longer one (a comma in a text) takes field 1 from its first field and the
// value fields from its last ones.
QStringList RowFields(const QStringList& line, int count)
{
    QStringList fields = line.mid(0, count);
    if (line.size() > count) {
        const qsizetype values = count - 4;
        fields = line.mid(0, 4) + line.mid(line.size() - values);
    }
    while (fields.size() < kNewFieldCount) {
        fields << QString();
    }
    return fields;
}

// A value field: blank, a number, or no number.
std::optional<float> FieldValue(const QString& field, bool& bad)
{
    bad = false;
    if (field.trimmed().isEmpty()) {
        return std::nullopt;
    }
    const std::optional<double> v = WholeNumber(field.toStdString());
    if (!v || !std::isfinite(*v) || std::fabs(*v) > FLT_MAX) {
        bad = true;
        return std::nullopt;
    }
    return static_cast<float>(*v);
}

}  // namespace

void StoreListRow(const QStringList& fields, ListFileContents& contents)
{
    const QString number = fields.value(0).trimmed();
    if (number.isEmpty()) {
        return;
    }
    const std::optional<double> n = WholeNumber(number.toStdString());
    const std::optional<std::int16_t> paramNo = n && std::isfinite(*n) ? ToInteger(*n) : std::nullopt;
    if (!paramNo) {
        ++contents.BadValues;
        return;
    }
    ParamValue value{*paramNo, kNoValue, kNoValue};
    ParamExtra extra;
    const float mark = FurtherNoValue(*paramNo);
    for (int f = 5; f <= kNewFieldCount; ++f) {
        bool bad = false;
        const std::optional<float> v = FieldValue(fields.value(f - 1), bad);
        contents.BadValues += bad ? 1 : 0;
        if (v) {
            contents.FoundColumns |= f % 2 == 1 ? 1 : 2;
        }
        if (f == 5) {
            value.Present = v.value_or(kNoValue);
        } else if (f == 6) {
            value.Updated = v.value_or(kNoValue);
        } else {
            extra.Value[static_cast<std::size_t>(f - 7)] = v.value_or(mark);
        }
    }
    contents.Record.Values.push_back(value);
    contents.Record.ExtraValues.push_back(extra);
}

ListFileError ParseListText(const QString& text, bool withHeader, const QString& model, ListFileContents& contents)
{
    const QStringList lines = Lines(text);
    const qsizetype header = withHeader ? kHeaderLines : 0;
    if (lines.size() <= header) {
        return ListFileError::Truncated;
    }
    if (withHeader) {
        const QString name = Fields(lines[kModelLine]).value(0).left(kModelWidth).trimmed();
        if (name != model.trimmed()) {
            return ListFileError::ModelDiffers;
        }
    }
    contents.OldLayout = IsOldLayout(lines, header);
    const int count = contents.OldLayout ? kOldFieldCount : kNewFieldCount;
    for (qsizetype l = header + 1; l < lines.size(); ++l) {
        StoreListRow(RowFields(Fields(lines[l]), count), contents);
    }
    return ListFileError::None;
}

ListFileRead ReadListFile(const QString& path, ListFileKind kind)
{
    ListFileContents contents;
    if (kind == ListFileKind::Xls) {
        if (!ReadXlsListFile(path, contents)) {
            return {};
        }
    } else if (kind == ListFileKind::Prm || kind == ListFileKind::Text) {
        std::string bytes;
        if (const int error = ReadFileBytes(path, bytes, kMaxFileBytes); error != 0) {
            ReportListFileError(error, path);
            return {};
        }
        const QString text = QString::fromStdString(platform::DecodeCodePage(bytes, LanguageCodePage()));
        const int station = SystemData().CurrentStation;
        const QString model = station >= 0 && station < kStationCount
                                  ? SystemData().StationTable.Station[static_cast<std::size_t>(station)].ModelName.Text()
                                  : QString();
        switch (ParseListText(text, kind == ListFileKind::Prm, model, contents)) {
        case ListFileError::ModelDiffers:
            (void)ShowMessage(kModelDiffers);
            return {};
        case ListFileError::Truncated:
            ReportListFileError(kErrInputPastEnd, path);
            return {};
        case ListFileError::None:
            break;
        }
    } else {
        return {};
    }
    SystemData().FileParams.assign(1, std::move(contents.Record));
    return {true, contents.FoundColumns, contents.OldLayout ? 1 : 0, contents.BadValues};
}
