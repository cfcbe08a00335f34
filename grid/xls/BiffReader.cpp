/*
 * Turns the bytes of a BIFF8 workbook stream into the name, cell texts and fill colours of its
 * first worksheet. ReadGlobals must run first: it gathers the palette, format fills, shared
 * strings and sheet position into a Globals, and ReadSheet then jumps to that position and
 * resolves cells against it. Both walk the stream through Records, while SstReader joins strings
 * that are split over several records. SheetBuilder holds the cells by row and column until the
 * sheet's end record, when the result is handed out. Failures come back as false with a
 * SheetError.
 */
#include "grid/xls/BiffReader.h"

#include "grid/xls/BiffRecords.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>

namespace {

using namespace biff;

// Data is a view into the stream, not a copy, so it is valid only as long as the stream's bytes
// are.
struct Record {
    std::uint16_t Id = 0;
    std::string_view Data;
};

// The records of the stream from a position, each checked to lie inside it.
class Records {
public:
    Records(std::string_view stream, std::size_t at) : s_(stream), at_(at) {}
    // False at the end of the stream; `broken` when a record runs past it.
    bool Next(Record& r, bool& broken)
    {
        broken = false;
        // A record is a 4-byte header, id then data length, followed by the data. Stopping exactly
        // at the end is a clean finish; one to three leftover bytes cannot hold a header and count
        // as broken.
        if (at_ + 4 > s_.size()) {
            broken = at_ != s_.size();
            return false;
        }
        const std::uint16_t id = Get16(s_, at_);
        const std::size_t length = Get16(s_, at_ + 2);
        if (at_ + 4 + length > s_.size()) {
            broken = true;
            return false;
        }
        r = {id, s_.substr(at_ + 4, length)};
        at_ += 4 + length;
        return true;
    }
    // Looks at the next id without moving, so the caller can stop before a record that belongs to
    // someone else.
    [[nodiscard]] bool PeekContinue() const { return at_ + 4 <= s_.size() && Get16(s_, at_) == kContinue; }

private:
    std::string_view s_;
    std::size_t at_;
};

bool Broken(SheetError& error)
{
    error = SheetError::Broken;
    return false;
}

// Reads the strings of an SST record and its CONTINUE records.
class SstReader {
public:
    explicit SstReader(std::vector<std::string_view> parts) : parts_(std::move(parts)) {}

    bool Read(std::vector<QString>& strings, SheetError& error)
    {
        std::uint32_t total = 0;
        std::uint32_t unique = 0;
        if (!Take32(total) || !Take32(unique)) {
            error = SheetError::Broken;
            return false;
        }
        (void)total;
        for (std::uint32_t i = 0; i < unique; ++i) {
            QString text;
            if (!String(text)) {
                error = SheetError::Broken;
                return false;
            }
            strings.push_back(text);
        }
        return true;
    }

private:
    // Bytes not yet read in the current part only; zero means the reader must step to the next
    // part, if there is one.
    [[nodiscard]] std::size_t Left() const { return part_ < parts_.size() ? parts_[part_].size() - at_ : 0; }
    bool NextPart()
    {
        if (part_ + 1 >= parts_.size()) {
            return false;
        }
        ++part_;
        at_ = 0;
        return true;
    }
    // Appends n bytes to out, crossing part borders as needed. An empty part gives a take of 0 and
    // the loop simply moves on to the next one. On failure out may already hold some of the bytes.
    bool Bytes(std::size_t n, std::string& out)
    {
        while (n > 0) {
            if (Left() == 0 && !NextPart()) {
                return false;
            }
            const std::size_t take = std::min(n, Left());
            out.append(parts_[part_].substr(at_, take));
            at_ += take;
            n -= take;
        }
        return true;
    }
    bool Skip(std::uint64_t n)
    {
        while (n > 0) {
            if (Left() == 0 && !NextPart()) {
                return false;
            }
            const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(n, Left()));
            at_ += take;
            n -= take;
        }
        return true;
    }
    bool Take16(std::uint16_t& v)
    {
        std::string b;
        if (!Bytes(2, b)) {
            return false;
        }
        v = Get16(b, 0);
        return true;
    }
    bool Take32(std::uint32_t& v)
    {
        std::string b;
        if (!Bytes(4, b)) {
            return false;
        }
        v = Get32(b, 0);
        return true;
    }
    // Reads one string: a 16-bit character count, a flag byte, the optional sizes of two trailing
    // blocks, the characters, then the blocks. The sizes must be taken in this order, runs before
    // ext, because both stand ahead of the characters.
    bool String(QString& text)
    {
        std::uint16_t count = 0;
        std::string flagByte;
        if (!Take16(count) || !Bytes(1, flagByte)) {
            return false;
        }
        unsigned char flags = static_cast<unsigned char>(flagByte[0]);
        std::uint16_t runs = 0;
        std::uint32_t ext = 0;
        if (((flags & 0x08) != 0 && !Take16(runs)) || ((flags & 0x04) != 0 && !Take32(ext))) {
            return false;
        }
        std::size_t done = 0;
        while (done < count) {
            if (Left() == 0) {
                // A string goes on in the next record after a fresh flag byte.
                if (!NextPart() || !Bytes(1, flagByte)) {
                    return false;
                }
                flags = static_cast<unsigned char>(flagByte[0]);
            }
            // The width is worked out again on each pass, since a string may switch between one
            // and two bytes per character at a part border. With 5 wide characters and 6 bytes
            // left, this pass takes 3 and the next part supplies 2.
            const std::size_t width = (flags & 0x01) != 0 ? 2 : 1;
            const std::size_t take = std::min<std::size_t>(count - done, Left() / width);
            // Nothing fits although characters are still due, for example one byte left for a wide
            // character. Without this exit the loop would never advance.
            if (take == 0) {
                return false;
            }
            std::string b;
            (void)Bytes(take * width, b);
            for (std::size_t i = 0; i < take; ++i) {
                text += width == 2 ? QChar(Get16(b, 2 * i)) : QChar(static_cast<unsigned char>(b[i]));
            }
            done += take;
        }
        // Formatting runs of 4 bytes each and the extra block are passed over, so that the next
        // string starts at the right byte. The 64-bit sum cannot wrap even when ext is near the
        // 32-bit limit.
        return Skip(4ULL * runs + ext);
    }

    std::vector<std::string_view> parts_;
    std::size_t part_ = 0;
    std::size_t at_ = 0;
};

// A BIFF8 unicode string with a 16-bit count inside one record.
std::optional<QString> RecordString(std::string_view d, std::size_t at)
{
    if (at + 3 > d.size()) {
        return std::nullopt;
    }
    const std::size_t count = Get16(d, at);
    const bool wide = (static_cast<unsigned char>(d[at + 2]) & 0x01) != 0;
    at += 3;
    if (at + count * (wide ? 2 : 1) > d.size()) {
        return std::nullopt;
    }
    QString text;
    for (std::size_t i = 0; i < count; ++i) {
        text += wide ? QChar(Get16(d, at + 2 * i)) : QChar(static_cast<unsigned char>(d[at + i]));
    }
    return text;
}

// Gives the shortest text that reads back as the same double, at most 24 characters, so the buffer
// is large enough. The comparison also matches negative zero, which is thus written as "0" and not
// "-0".
QString NumberText(double value)
{
    char text[40];
    const auto end = std::to_chars(std::begin(text), std::end(text), value == 0.0 ? 0.0 : value);
    return QString::fromLatin1(text, static_cast<qsizetype>(end.ptr - text));
}

// Unpacks a 32-bit RK number. Bit 1 marks a signed 30-bit integer, otherwise the upper 30 bits are
// the top of a double whose remaining bits are zero; bit 0 asks for a division by 100. For example
// 49383 has both bits set: 49383 >> 2 is 12345, giving 123.45.
double RkValue(std::uint32_t rk)
{
    double value = 0.0;
    if ((rk & 0x02) != 0) {
        value = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        const std::uint64_t bits = static_cast<std::uint64_t>(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 0x01) != 0 ? value / 100.0 : value;
}

// What the sheet pass needs from the workbook part. XfFills and Strings are looked up by position,
// so their order must stay that of the file.
struct Globals {
    std::array<QRgb, kPaletteCount> Palette = DefaultPalette();
    std::vector<std::optional<int>> XfFills;  // palette index of each format's solid fill
    std::vector<QString> Strings;
    std::optional<std::uint32_t> SheetAt;
    QString SheetName;
};

// Resolves a cell's format to a colour: low indexes are fixed colours, the following ones come
// from the workbook's palette. An unknown format, one without a solid fill or an index beyond the
// palette gives no colour.
std::optional<QColor> FillOf(const Globals& g, std::uint16_t xf)
{
    if (xf >= g.XfFills.size() || !g.XfFills[xf]) {
        return std::nullopt;
    }
    const int index = *g.XfFills[xf];
    if (index < kPaletteFirst) {
        return QColor(FixedColour(index));
    }
    if (index < kPaletteFirst + kPaletteCount) {
        return QColor(g.Palette[static_cast<std::size_t>(index - kPaletteFirst)]);
    }
    return std::nullopt;
}

bool ReadGlobals(std::string_view stream, Globals& g, SheetError& error)
{
    Records records(stream, 0);
    Record r;
    bool broken = false;
    if (!records.Next(r, broken) || r.Id != kBof || r.Data.size() < 4) {
        error = SheetError::NotWorkbook;
        return false;
    }
    if (Get16(r.Data, 0) != kBiff8 || Get16(r.Data, 2) != kGlobals) {
        error = SheetError::OldVersion;
        return false;
    }
    while (records.Next(r, broken)) {
        // This copy of the view keeps pointing at the current record even after the SST case below
        // reads further records into r.
        const std::string_view d = r.Data;
        switch (r.Id) {
        case kEof:
            if (!g.SheetAt) {
                error = SheetError::Broken;
                return false;
            }
            return true;
        case kFilePass:
            error = SheetError::Encrypted;
            return false;
        case kPalette: {
            const std::size_t count = d.size() >= 2 ? Get16(d, 0) : 0;
            // Each palette entry takes 4 bytes after the 2-byte count, so 2 entries need 10 bytes.
            // The count is also held to the array's size before anything is written.
            if (d.size() < 2 || count > kPaletteCount || 2 + 4 * count > d.size()) {
                error = SheetError::Broken;
                return false;
            }
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t at = 2 + 4 * i;
                g.Palette[i] = qRgb(static_cast<unsigned char>(d[at]), static_cast<unsigned char>(d[at + 1]),
                                    static_cast<unsigned char>(d[at + 2]));
            }
            break;
        }
        case kXf:
            if (d.size() < 20) {
                error = SheetError::Broken;
                return false;
            }
            // A format without a solid fill still gets an entry, or later formats would slip to a
            // wrong index. Only the palette index is kept, so a palette record may come before or
            // after the formats.
            g.XfFills.push_back((Get32(d, 14) >> 26) == 1 ? std::optional<int>(Get16(d, 18) & 0x7F) : std::nullopt);
            break;
        case kSst: {
            std::vector<std::string_view> parts{d};
            while (records.PeekContinue() && records.Next(r, broken)) {
                parts.push_back(r.Data);
            }
            if (!SstReader(std::move(parts)).Read(g.Strings, error)) {
                return false;
            }
            break;
        }
        case kBoundSheet:
            if (d.size() < 8) {
                error = SheetError::Broken;
                return false;
            }
            // Only the first entry of type 0, a worksheet, is taken; later ones find SheetAt set
            // and are passed over.
            if (!g.SheetAt && static_cast<unsigned char>(d[5]) == 0) {
                const std::size_t count = static_cast<unsigned char>(d[6]);
                const bool wide = (static_cast<unsigned char>(d[7]) & 0x01) != 0;
                if (8 + count * (wide ? 2 : 1) > d.size()) {
                    error = SheetError::Broken;
                    return false;
                }
                for (std::size_t i = 0; i < count; ++i) {
                    g.SheetName += wide ? QChar(Get16(d, 8 + 2 * i)) : QChar(static_cast<unsigned char>(d[8 + i]));
                }
                g.SheetAt = Get32(d, 0);
            }
            break;
        default:
            break;
        }
    }
    // The records ran out before the end record, so what was gathered may be incomplete.
    error = SheetError::Broken;
    return false;
}

// Collects cells in whatever order the records bring them. It keeps a reference to the Globals,
// which must outlive it.
class SheetBuilder {
public:
    explicit SheetBuilder(const Globals& g) : g_(g) {}

    bool Cell(std::uint32_t row, std::uint32_t col, std::uint16_t xf, const QString& text, SheetError& error)
    {
        if (row >= static_cast<std::uint32_t>(kSheetMaxRows) || col >= static_cast<std::uint32_t>(kSheetMaxCols)) {
            error = SheetError::Broken;
            return false;
        }
        // A later record for the same cell replaces the earlier one.
        cells_[row][col] = {text, FillOf(g_, xf)};
        return true;
    }
    SheetCells Sheet() const
    {
        SheetCells sheet;
        sheet.Name = g_.SheetName;
        // The maps are sorted, so the last key is the highest index. Each row is only as long as
        // its own last cell: cells at (0,0) and (2,3) give three rows of lengths 1, 0 and 4.
        if (!cells_.empty()) {
            sheet.Rows.resize(cells_.rbegin()->first + 1);
        }
        for (const auto& [row, cols] : cells_) {
            auto& out = sheet.Rows[row];
            out.resize(cols.rbegin()->first + 1);
            for (const auto& [col, cell] : cols) {
                out[col] = cell;
            }
        }
        return sheet;
    }

private:
    const Globals& g_;
    std::map<std::uint32_t, std::map<std::uint32_t, SheetCell>> cells_;
};

bool ReadSheet(std::string_view stream, const Globals& g, SheetCells& sheet, SheetError& error)
{
    // SheetAt can be dereferenced because ReadGlobals succeeds only when it is set. Its value
    // comes from the file, hence the range check before reading starts there.
    if (*g.SheetAt >= stream.size()) {
        error = SheetError::Broken;
        return false;
    }
    Records records(stream, *g.SheetAt);
    Record r;
    bool broken = false;
    if (!records.Next(r, broken) || r.Id != kBof || r.Data.size() < 4 || Get16(r.Data, 2) != kWorksheet) {
        error = SheetError::Broken;
        return false;
    }
    SheetBuilder cells(g);
    while (records.Next(r, broken)) {
        const std::string_view d = r.Data;
        switch (r.Id) {
        case kEof:
            // The caller's sheet is written only here, so a failed read leaves it as it was.
            sheet = cells.Sheet();
            return true;
        case kDimensions:
            // These fields hold one past the last used row and column, so a value equal to the
            // limit still fits. Checking them up front reports an oversized sheet as TooLarge,
            // whereas a single cell out of range is reported as Broken.
            if (d.size() >= 14 && (Get32(d, 4) > static_cast<std::uint32_t>(kSheetMaxRows) ||
                                   Get16(d, 10) > kSheetMaxCols)) {
                error = SheetError::TooLarge;
                return false;
            }
            break;
        // The cell records share a start of row, column and format, 2 bytes each, with their
        // content from byte 6. Here that is an index into the shared strings.
        case kLabelSst: {
            if (d.size() < 10) {
                return Broken(error);
            }
            const std::uint32_t index = Get32(d, 6);
            if (index >= g.Strings.size()) {
                return Broken(error);
            }
            if (!cells.Cell(Get16(d, 0), Get16(d, 2), Get16(d, 4), g.Strings[index], error)) {
                return false;
            }
            break;
        }
        case kLabel: {
            const std::optional<QString> text = d.size() >= 6 ? RecordString(d, 6) : std::nullopt;
            if (!text) {
                return Broken(error);
            }
            if (!cells.Cell(Get16(d, 0), Get16(d, 2), Get16(d, 4), *text, error)) {
                return false;
            }
            break;
        }
        case kNumber: {
            if (d.size() < 14) {
                return Broken(error);
            }
            double value = 0.0;
            // Copied bytewise, because a position inside the stream need not be aligned for a
            // double.
            std::memcpy(&value, d.data() + 6, sizeof value);
            // An infinity or NaN becomes an empty text, but the cell and its fill are kept.
            if (!cells.Cell(Get16(d, 0), Get16(d, 2), Get16(d, 4), std::isfinite(value) ? NumberText(value) : QString(),
                            error)) {
                return false;
            }
            break;
        }
        case kRk:
            if (d.size() < 10) {
                return Broken(error);
            }
            if (!cells.Cell(Get16(d, 0), Get16(d, 2), Get16(d, 4), NumberText(RkValue(Get32(d, 6))), error)) {
                return false;
            }
            break;
        case kMulRk: {
            if (d.size() < 6 || (d.size() - 6) % 6 != 0) {
                return Broken(error);
            }
            const std::uint16_t first = Get16(d, 2);
            // After row and first column come 6-byte pairs of format and RK number, then a 2-byte
            // last column that the bound leaves out. A size of 18 gives two cells: i = 1 ends at
            // 16, which is still within 18 - 2.
            for (std::size_t i = 0; 4 + 6 * i + 6 <= d.size() - 2; ++i) {
                const std::size_t at = 4 + 6 * i;
                // The column is added up in 32 bits, so a run past 65535 fails the range check in
                // Cell instead of wrapping to column 0.
                if (!cells.Cell(Get16(d, 0), first + static_cast<std::uint32_t>(i), Get16(d, at),
                                NumberText(RkValue(Get32(d, at + 2))), error)) {
                    return false;
                }
            }
            break;
        }
        // Blank cells have no text but may carry a fill, so they are stored too.
        case kBlank:
            if (d.size() < 6) {
                return Broken(error);
            }
            if (!cells.Cell(Get16(d, 0), Get16(d, 2), Get16(d, 4), {}, error)) {
                return false;
            }
            break;
        case kMulBlank: {
            if (d.size() < 6 || d.size() % 2 != 0) {
                return Broken(error);
            }
            const std::uint16_t first = Get16(d, 2);
            // Laid out like the RK run but with 2-byte formats alone: a size of 10 gives two
            // cells, and the last column is again left out.
            for (std::size_t i = 0; 4 + 2 * i + 2 <= d.size() - 2; ++i) {
                if (!cells.Cell(Get16(d, 0), first + static_cast<std::uint32_t>(i), Get16(d, 4 + 2 * i), {}, error)) {
                    return false;
                }
            }
            break;
        }
        // Other kinds of record are skipped; Next has already moved past their data.
        default:
            break;
        }
    }
    return Broken(error);
}

}  // namespace

// The sheet pass runs only if the globals were read. On success error is left untouched, so it
// means something only after false.
bool ReadWorkbookStream(std::string_view stream, SheetCells& sheet, SheetError& error)
{
    Globals globals;
    return ReadGlobals(stream, globals, error) && ReadSheet(stream, globals, sheet, error);
}
