/*
 * Reads a model file into editor records and writes grid rows back, refusing a save that would not
 * survive the trip. Reading goes from bytes through the shared parser to the caller's OpenedFile.
 * Writing first runs CheckRows, which tests the machine information and then the cells and builds
 * the records on the way; those same records are then formatted, the disk guard is consulted, and
 * the file is replaced. A refusal travels as a row, a column and a text number, which RefusalWhere
 * and RefusalMessage turn into words.
 */
#include "editor/DocumentFile.h"

#include "editor/EditorTexts.h"
#include "modelfile/CommaItems.h"
#include "modelfile/ModelFile.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace {

constexpr int kTextCarriesNoSeparators = kCellCarriesSeparators;
constexpr int kTextLeadingQuote = 304;
constexpr int kTextBlankEnds = 305;
constexpr int kTextNotInCodePage = 306;
constexpr int kBadPr = 307;
constexpr int kBadHelpId = 308;
constexpr int kBadFuncCode = 309;
constexpr int kNoLists = 310;
constexpr int kFewCurrents = 311;
constexpr int kNotWritten = 312;
constexpr int kTooManyItems = 316;
constexpr int kBadIncrement = 330;
constexpr int kBadFactory = 331;
constexpr int kBadRange = 332;
constexpr int kBadCond = 333;
// The header text of a grid column is this base plus the column, so column 4 reads text 104.
constexpr int kHeaderBase = 100;
constexpr int kRowColumnReason = 301;
constexpr int kNotSaved = 302;

// A comma passes here because some cells and the machine information may hold one; FieldFault adds
// the comma test for plain fields.
bool HasBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\t'));
}

// A text counts as carried only when it comes back unchanged from encoding and decoding, which
// catches characters the code page would replace or lose. Pure ASCII skips the round trip.
bool Encodable(const QString& text, int codePage)
{
    if (std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x80; })) {
        return true;
    }
    const std::string utf8 = text.toStdString();
    return platform::DecodeCodePage(platform::EncodeCodePage(utf8, codePage), codePage) == utf8;
}

// A text written into a field as it is: no separator, no quote or blank that the
// reader would take away, carried by the code page.
std::optional<int> FieldFault(const QString& text, int codePage)
{
    if (text.contains(QLatin1Char(',')) || HasBreak(text)) {
        return kTextCarriesNoSeparators;
    }
    if (text.startsWith(QLatin1Char('"'))) {
        return kTextLeadingQuote;
    }
    if (text != text.trimmed()) {
        return kTextBlankEnds;
    }
    if (!Encodable(text, codePage)) {
        return kTextNotInCodePage;
    }
    return std::nullopt;
}

// A whole number that fits 16 bits (empty reads 0), as the main program reads it.
bool IsInteger(const QString& text)
{
    const std::optional<double> number = WholeNumber(text.toStdString());
    return number && std::floor(*number) == *number && ToInteger(*number);
}

// The field tests run first, so "1,5" is reported for its separator and not with the caller's
// reason.
std::optional<int> NumberFieldFault(const QString& cell, int codePage, int notANumber)
{
    if (const std::optional<int> fault = FieldFault(cell, codePage)) {
        return fault;
    }
    return IsInteger(cell) ? std::nullopt : std::optional<int>(notANumber);
}

// A factory setting the reader takes as the number written: a decimal number ("," as
// the decimal point too) within the single range.
bool IsFactoryCell(const QString& cell)
{
    QString number = cell;
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    return IsNumericText(number) && std::fabs(number.trimmed().toDouble()) <= std::numeric_limits<float>::max();
}

std::optional<int> Unless(bool good, int reason)
{
    return good ? std::nullopt : std::optional<int>(reason);
}

// Gives the first fault of one cell, or nothing. `record` must be built from the same row, since
// the range and condition columns test its parsed lists as well as the cell's text. The columns
// without a case of their own are held only to the break test.
std::optional<int> CellFault(int col, const QString& cell, const EditorRecord& record, int codePage)
{
    if (HasBreak(cell)) {
        return kTextCarriesNoSeparators;
    }
    switch (col) {
    case kColPr:
        // IsInteger reads an empty cell as 0, so an empty parameter number has to be refused here;
        // an empty help id is let through.
        return cell.isEmpty() ? std::optional<int>(kBadPr) : NumberFieldFault(cell, codePage, kBadPr);
    case kColMin1:
    case kColMin1 + 1:
    case kColMin1 + 2:
        return Unless(IsIncrementCell(cell), kBadIncrement);
    case kColFactory:
        return Unless(IsFactoryCell(cell), kBadFactory);
    case kColHelpId:
        return NumberFieldFault(cell, codePage, kBadHelpId);
    case kColFuncCode:
        return HexToFuncCode(cell) ? std::nullopt : std::optional<int>(kBadFuncCode);
    case kColName:
    case kColUnit:
        return FieldFault(cell, codePage);
    case kColRange:
        if (!IsRangeText(cell)) {
            return kBadRange;
        }
        // The number of ranges must fit a signed 16-bit count: 32767 pass and 32768 are refused.
        // The conditions below have the same limit.
        return record.Ranges.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())
                   ? std::optional<int>(kTooManyItems)
                   : std::nullopt;
    case kColConds:
        if (!IsCondText(cell)) {
            return kBadCond;
        }
        if (record.Conds.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
            return kTooManyItems;
        }
        // The parts are tested singly, each as a field of its own, so a comma, a leading quote or
        // an outer blank inside one part refuses the whole cell.
        for (const EditorCond& c : record.Conds) {
            for (const QString* text : {&c.Kind, &c.Value, &c.Extra}) {
                if (const std::optional<int> fault = FieldFault(*text, codePage)) {
                    return fault;
                }
            }
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<SaveRefusal> CheckMachineInfo(const MachineInfo& info, int codePage)
{
    if (info.Capacity.empty() || info.Option.empty()) {
        return SaveRefusal{0, 0, kNoLists};
    }
    // Each capacity needs a current at the same position or beyond; surplus currents are accepted.
    if (info.ICapacity.size() < info.Capacity.size()) {
        return SaveRefusal{0, 0, kFewCurrents};
    }
    // The pointers refer into `info`, which outlives this call, so no text is copied just to be
    // tested.
    std::vector<const std::string*> texts = {&info.Name, &info.TypeCode, &info.VCapacity, &info.Code,
                                             &info.SoftWareVersion};
    for (const auto* list : {&info.Capacity, &info.ICapacity, &info.Option}) {
        for (const std::string& text : *list) {
            texts.push_back(&text);
        }
    }
    for (const std::string* text : texts) {
        const QString value = QString::fromStdString(*text);
        if (HasBreak(value) || !Encodable(value, codePage)) {
            return SaveRefusal{0, 0, HasBreak(value) ? kTextCarriesNoSeparators : kTextNotInCodePage};
        }
    }
    return std::nullopt;
}

// The checks of a save, keeping the records built for them.
std::optional<SaveRefusal> CheckRows(const MachineInfo& info, const std::vector<RowCells>& rows, int codePage,
                                     std::vector<EditorRecord>& records)
{
    if (const std::optional<SaveRefusal> refused = CheckMachineInfo(info, codePage)) {
        return refused;
    }
    records.clear();
    records.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The reference stays good through the column loop because `records` grows only here, once
        // per row.
        const EditorRecord& record = records.emplace_back(CellsToRecord(rows[r]));
        for (int col = 1; col <= kGridColumns; ++col) {
            if (const std::optional<int> fault =
                    CellFault(col, rows[r][static_cast<std::size_t>(col - 1)], record, codePage)) {
                // The search stops at the first fault, going left to right and then down. Grid
                // rows count from 1, so index 2 is reported as row 3.
                return SaveRefusal{static_cast<int>(r) + 1, col, *fault};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

bool ReadDocumentFile(const QString& path, const MachineInfo& info, OpenedFile& out, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    // The size is tested before reading, so an oversized file is never loaded into memory.
    if (static_cast<std::uint64_t>(file.size()) > kMaxModelFileSize) {
        error = QStringLiteral("The file is larger than a model file can be.");
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got even when it fails, so only the file's error state tells a
    // short read from a whole one.
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    ModelFileContents contents;
    // The parser starts from the slot's present information, so what the file does not set can
    // keep its value.
    contents.Info = info;
    std::string reason;
    if (!ParseModelFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                        ModelFileCodePage(path.toStdString()), contents, reason)) {
        error = QString::fromStdString(reason);
        return false;
    }
    // `out` is touched only from here on, so a failed read leaves the caller's data as it was.
    out.Info = std::move(contents.Info);
    // The stamp is made from the very bytes that were parsed, not from a second read that might
    // find a newer file.
    out.Stamp = FileStamp(path, bytes);
    out.Records.clear();
    out.Records.reserve(contents.Records.size());
    for (const ParamRecord& record : contents.Records) {
        out.Records.push_back(FromFileRecord(record));
    }
    return true;
}

// Runs the same checks as a save and throws the built records away, so nothing is written.
std::optional<SaveRefusal> CheckDocument(const MachineInfo& info, const std::vector<RowCells>& rows, int codePage)
{
    std::vector<EditorRecord> records;
    return CheckRows(info, rows, codePage, records);
}

QString RefusalWhere(const SaveRefusal& refusal)
{
    const QString reason = EditorText(refusal.Reason);
    // Row 0 marks a fault in the machine information, which has no cell to name, so the reason
    // stands alone.
    return refusal.Row == 0
               ? reason
               : ExpandMessage(kRowColumnReason, {QStringLiteral("|1"), QString::number(refusal.Row),
                                                  QStringLiteral("|2"), EditorText(kHeaderBase + refusal.Col),
                                                  QStringLiteral("|3"), reason});
}

QString RefusalMessage(const SaveRefusal& refusal)
{
    return RefusalWhere(refusal) + QLatin1Char('\n') + EditorText(kNotSaved);
}

bool WriteDocumentFile(const QString& path, const MachineInfo& info, const std::vector<RowCells>& rows, QString& error,
                       DiskGuard* guard)
{
    const int codePage = ModelFileCodePage(path.toStdString());
    std::vector<EditorRecord> records;
    if (const std::optional<SaveRefusal> refused = CheckRows(info, rows, codePage, records)) {
        error = RefusalMessage(*refused);
        return false;
    }
    // A deque does not move its strings when more are appended, so references to them stay valid;
    // it lives until the bytes are built.
    std::deque<std::string> texts;
    const std::string bytes = FormatModelFile(info, ToFileRecords(records, texts), codePage);
    // The question is asked only when the file has changed, and a guard without a question counts
    // as a no. The cleared error lets the caller tell this from a failure that needs a message.
    if (guard && guard->Known.ChangedOnDisk(path) && !(guard->Overwrite && guard->Overwrite())) {
        error.clear();
        return false;
    }
    if (!platform::WriteFileAtomically(path.toStdString(), bytes)) {
        error = EditorText(kNotWritten);
        return false;
    }
    // The stamp moves on only after a successful write; after a failed one the guard still
    // describes the file as last known.
    if (guard) {
        guard->Known = FileStamp(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    return true;
}
