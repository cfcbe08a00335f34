/*
 * Reads a list file into FileParams, the buffer that a copy takes its source from. ReadListFile
 * sends a workbook to ReadXlsListFile; a parameter or comma-separated file it loads, decodes and
 * hands to ParseListText, which checks the header and model, settles the layout and passes each
 * data line to StoreLine. The rows gather in a local ListFileContents and FileParams is replaced
 * as the last step, so an early return leaves the former buffer as it was.
 */
#include "app/paramfiles/ListFileReader.h"

#include "app/core/FileErrors.h"
#include "app/core/Language.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/SystemDataRecord.h"
#include "app/paramfiles/ListFileWriter.h"
#include "app/paramfiles/XlsListFile.h"
#include "modelfile/CommaItems.h"
#include "platform/CodePage.h"


namespace {

constexpr int kHeaderLines = 6;
// Counted from 0: the second header line, where the writer's HeaderLines puts the model name.
constexpr int kModelLine = 1;
constexpr int kModelWidth = 16;
constexpr int kDetectFields = 8;
constexpr int kDetectField = 7;
constexpr int kModelDiffers = 19;
constexpr std::uint64_t kMaxFileBytes = 64ULL * 1024 * 1024;

QStringList Fields(const QString& line)
{
    // The split items are views into this string, so it has to live until the loop has copied
    // them.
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
        // Dropping a blank line moves the later ones up. An empty header value still keeps its
        // place, because the writer quotes it and the line is then not blank.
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
    // After a header row of five fields, the seventh is the second field of the next line; if that
    // reads "0", the layout is old.
    return stream.size() >= kDetectField && stream[kDetectField - 1] == QLatin1String("0");
}

// Stores a data line that holds the layout's `count` fields, fields 7 to 20 blank in
// the old layout. A line of any other count (a field lost or added, a comma in a text
// written bare) cannot tell which field holds which value: it is left out and named.
void StoreLine(QStringList fields, int count, ListFileContents& contents)
{
    if (fields.size() != count) {
        NameBadRow(fields.value(0), contents);
        return;
    }
    // StoreListRow takes twenty fields, so the six of the old layout get 14 blank ones.
    while (fields.size() < kNewFieldCount) {
        fields << QString();
    }
    StoreListRow(fields, contents);
}

}  // namespace

ListFileError ParseListText(const QString& text, bool withHeader, const QString& model, ListFileContents& contents)
{
    const QStringList lines = Lines(text);
    const qsizetype header = withHeader ? kHeaderLines : 0;
    // The column-header row must be there too: a parameter file needs at least seven lines, a
    // comma-separated one at least one. A file that ends with that row is accepted without data
    // rows.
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
        StoreLine(Fields(lines[l]), count, contents);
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
        // Without a valid current station the model is empty, and a parameter file then passes
        // only if its model field is blank.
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
    return {true, contents.FoundColumns, contents.OldLayout ? 1 : 0, std::move(contents.BadRows)};
}
