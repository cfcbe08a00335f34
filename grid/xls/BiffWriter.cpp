/*
 * Turns a cell matrix into workbook records in two passes over the cells. The first pass gives
 * each distinct fill a palette entry and a cell format, and each distinct text an index, because
 * the globals that hold these tables stand before the worksheet that refers to them. The globals
 * are then written, with the worksheet's position patched in once their length is known. The
 * second pass writes the cells, looking up the format and string numbers that the first pass
 * assigned.
 */
#include "grid/xls/BiffWriter.h"

#include "grid/xls/BiffRecords.h"

#include <algorithm>
#include <map>

namespace {

using namespace biff;

// Formats are numbered by their order in the stream. The 15 style formats take 0 to 14, so the
// plain cell format is 15 and the fills follow from 16; this count and kDefaultXf must change
// together.
constexpr int kStyleXfs = 15;
constexpr int kDefaultXf = 15;
constexpr int kFonts = 4;
// Slots are array positions: custom colours go from position 55 down to 8, which the file knows as
// indexes 63 down to 16.
constexpr int kFirstCustomSlot = kPaletteCount - 1;  // custom colours fill the palette from its end
constexpr int kLastCustomSlot = 8;                   // the first eight entries stay as they are
// The fill pattern sits in the top six bits of a 32-bit field, and the value 1 there means solid.
constexpr std::uint32_t kSolidPattern = 1u << 26;
constexpr std::uint32_t kNoFillColours = 64u | (65u << 7);

// Two bytes for each UTF-16 unit, so a character outside the basic plane takes four bytes and
// counts as two, just as QString::size() counts it.
std::string Utf16(const QString& text)
{
    std::string out;
    for (const QChar c : text) {
        Put16(out, c.unicode());
    }
    return out;
}

// The 16 bytes of BOF data, the same for both parts except for the type.
std::string Bof(std::uint16_t type)
{
    std::string d;
    Put16(d, kBiff8);
    Put16(d, type);
    Put16(d, 0x0DBB);  // build
    Put16(d, 0x07CC);  // year
    Put32(d, 0);       // history
    Put32(d, kBiff8);  // lowest version
    return d;
}

std::string Font()
{
    std::string d;
    Put16(d, 200);     // height in twentieths of a point
    Put16(d, 0);       // options
    Put16(d, 0x7FFF);  // automatic colour
    Put16(d, 400);     // weight
    Put16(d, 0);       // escapement
    d += std::string(4, '\0');  // underline, family, character set, reserved
    const std::string name = "Arial";
    d += static_cast<char>(name.size());
    d += '\0';  // 8-bit characters
    d += name;
    return d;
}

// Builds the 20 bytes of one format; a negative `paletteIndex` means no fill. The index is the
// stored one, from 8 up: for 10 the last field is 10 | (64 << 7) = 0x200A, the fill colour in the
// low seven bits and the background colour above them.
std::string Xf(bool style, int paletteIndex)
{
    std::string d;
    Put16(d, 0);                                   // font
    Put16(d, 0);                                   // number format
    Put16(d, style ? 0xFFF5 : 0x0001);             // locked; a style has no parent
    d += static_cast<char>(0x20);                  // bottom aligned
    d += '\0';                                     // rotation
    d += '\0';                                     // indent
    d += static_cast<char>(paletteIndex >= 0 ? 0x40 : 0);  // the fill is this format's own
    Put32(d, 0);                                   // no borders
    Put32(d, paletteIndex >= 0 ? kSolidPattern : 0);
    Put16(d, paletteIndex >= 0 ? static_cast<std::uint32_t>(paletteIndex) | (64u << 7) : kNoFillColours);
    return d;
}

// The shared strings as an SST record and its CONTINUE records: a string that does
// not fit goes on in the next record after a flag byte.
class SstBuilder {
public:
    // Appends one string as its length, a flag byte and its characters, splitting only among the
    // characters. As the sole string, 10,000 characters make 20,000 bytes: 8,212 go into the first
    // record, 8,222 into the second and 3,566 into the third.
    void Add(const QString& text)
    {
        const std::string chars = Utf16(text);
        // The three bytes of length and flag must not be split, and one two-byte character has to
        // fit behind them.
        if (Room() < 5) {
            Break();
        }
        std::string head;
        Put16(head, static_cast<std::uint32_t>(text.size()));
        // Flag 1 marks 16-bit characters; a continued string repeats it at the start of the next
        // record.
        head += '\x01';
        current_ += head;
        std::size_t at = 0;
        while (at < chars.size()) {
            // Rounded down to an even count so that no 16-bit character is torn across two
            // records; one spare byte may stay unused at the end.
            std::size_t take = std::min(chars.size() - at, Room() & ~std::size_t{1});
            if (take == 0) {
                Break();
                current_ += '\x01';
                continue;
            }
            current_ += chars.substr(at, take);
            at += take;
        }
    }
    // Call once, after the last Add: it closes the current record by appending it to records_.
    // `total` counts the uses of strings in cells, `unique` the strings in the table.
    std::string Records(std::uint32_t total, std::uint32_t unique)
    {
        std::string counts;
        Put32(counts, total);
        Put32(counts, unique);
        std::string out;
        records_.push_back(current_);
        // The counts lead the first record only; Room() has kept these eight bytes free.
        records_.front().insert(0, counts);
        for (std::size_t i = 0; i < records_.size(); ++i) {
            PutRecord(out, i == 0 ? kSst : kContinue, records_[i]);
        }
        return out;
    }

private:
    // While records_ is empty, current_ is the first record, which still has to take the eight
    // bytes of counts.
    std::size_t Room() const
    {
        const std::size_t used = current_.size() + (records_.empty() ? 8 : 0);
        return kMaxRecordData - used;
    }
    void Break()
    {
        records_.push_back(current_);
        current_.clear();
    }

    std::vector<std::string> records_;
    std::string current_;
};

}  // namespace

// The limits are checked before anything is built, and running out of palette slots ends the first
// pass, so a refusal yields no partial stream.
std::optional<std::string> WorkbookStream(const SheetCells& sheet)
{
    const int rows = static_cast<int>(sheet.Rows.size());
    int cols = 0;
    for (const auto& row : sheet.Rows) {
        cols = std::max(cols, static_cast<int>(row.size()));
    }
    if (rows > kSheetMaxRows || cols > kSheetMaxCols) {
        return std::nullopt;
    }

    // Fill colours into the palette: an exact entry when there is one, else a custom slot.
    std::array<QRgb, kPaletteCount> palette = DefaultPalette();
    // From a colour to its format number; xfPalette lists the palette index of each of these
    // formats in the same order, from format 16 on.
    std::map<QRgb, int> fillXf;
    std::vector<int> xfPalette;
    std::array<bool, kPaletteCount> used{};
    int slot = kFirstCustomSlot;
    std::map<QString, std::uint32_t> strings;
    std::vector<QString> order;
    std::uint32_t total = 0;
    for (const auto& row : sheet.Rows) {
        for (const SheetCell& cell : row) {
            if (cell.Fill) {
                // Alpha is masked off, so fills that differ only in alpha share one entry and one
                // format. The lookup in the second pass must use the same mask.
                const QRgb rgb = cell.Fill->rgb() & 0xFFFFFF;
                if (!fillXf.contains(rgb)) {
                    const auto found = std::find(palette.begin(), palette.end(), rgb);
                    int index = static_cast<int>(found - palette.begin());
                    if (found == palette.end()) {
                        // Steps over entries that an earlier fill matched exactly, since
                        // overwriting one would recolour that fill's cells.
                        while (slot >= kLastCustomSlot && used[static_cast<std::size_t>(slot)]) {
                            --slot;
                        }
                        if (slot < kLastCustomSlot) {
                            return std::nullopt;
                        }
                        index = slot--;
                        palette[static_cast<std::size_t>(index)] = rgb;
                    }
                    // Marks exact matches as well as custom slots, which protects a default entry
                    // in use from being replaced later.
                    used[static_cast<std::size_t>(index)] = true;
                    fillXf[rgb] = kDefaultXf + 1 + static_cast<int>(xfPalette.size());
                    xfPalette.push_back(index + kPaletteFirst);
                }
            }
            if (!cell.Text.isEmpty()) {
                ++total;
                // A repeated text keeps its first index while `total` still grows: the texts a, b,
                // a give a total of 3 and two strings in `order`.
                if (strings.emplace(cell.Text, static_cast<std::uint32_t>(order.size())).second) {
                    order.push_back(cell.Text);
                }
            }
        }
    }

    std::string globals;
    PutRecord(globals, kBof, Bof(kGlobals));
    std::string d;
    Put16(d, 1200);  // UTF-16
    PutRecord(globals, kCodePage, d);
    d.clear();
    for (const std::uint32_t v : {0u, 0u, 0x4000u, 0x2000u, 0x0038u, 0u, 0u, 1u, 600u}) {
        Put16(d, v);
    }
    PutRecord(globals, kWindow1, d);
    for (int f = 0; f < kFonts; ++f) {
        PutRecord(globals, kFont, Font());
    }
    for (int x = 0; x < kStyleXfs; ++x) {
        PutRecord(globals, kXf, Xf(true, -1));
    }
    // Must directly follow the style formats, as cells without a fill refer to it as kDefaultXf.
    PutRecord(globals, kXf, Xf(false, -1));
    for (const int index : xfPalette) {
        PutRecord(globals, kXf, Xf(false, index));
    }
    d.clear();
    Put16(d, 0x8000);  // built-in style "Normal" on format 0
    d += '\0';
    d += '\xFF';
    PutRecord(globals, kStyle, d);
    d.clear();
    Put16(d, kPaletteCount);
    for (const QRgb rgb : palette) {
        d += static_cast<char>(qRed(rgb));
        d += static_cast<char>(qGreen(rgb));
        d += static_cast<char>(qBlue(rgb));
        d += '\0';
    }
    PutRecord(globals, kPalette, d);
    const QString name = SheetName(sheet.Name);
    d.clear();
    Put32(d, 0);  // the sheet's position, set below
    d += '\0';    // visible
    d += '\0';    // worksheet
    d += static_cast<char>(name.size());
    d += '\x01';
    d += Utf16(name);
    // The position field opens the record's data, four bytes past the header. The offset is taken
    // before the record is appended, while globals.size() is still the record's start.
    const std::size_t sheetPosAt = globals.size() + 4;
    PutRecord(globals, kBoundSheet, d);
    SstBuilder sst;
    for (const QString& text : order) {
        sst.Add(text);
    }
    globals += sst.Records(total, static_cast<std::uint32_t>(order.size()));
    PutRecord(globals, kEof, {});

    std::string pos;
    // The worksheet's BOF follows the globals directly, so their length is its position. Four
    // bytes replace four, so nothing shifts.
    Put32(pos, static_cast<std::uint32_t>(globals.size()));
    globals.replace(sheetPosAt, 4, pos);

    std::string body = globals;
    PutRecord(body, kBof, Bof(kWorksheet));
    d.clear();
    Put32(d, 0);
    // The range is stored as the first row and one past the last, so the plain count fits; the
    // columns below work alike.
    Put32(d, static_cast<std::uint32_t>(rows));
    Put16(d, 0);
    Put16(d, static_cast<std::uint32_t>(cols));
    Put16(d, 0);
    PutRecord(body, kDimensions, d);
    d.clear();
    for (const std::uint32_t v : {0x06B6u, 0u, 0u, 64u, 0u, 0u, 0u, 0u, 0u}) {
        Put16(d, v);
    }
    PutRecord(body, kWindow2, d);
    for (int r = 0; r < rows; ++r) {
        const auto& row = sheet.Rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            const SheetCell& cell = row[static_cast<std::size_t>(c)];
            // A cell with neither text nor fill gets no record; the reader sees a gap at its
            // coordinates.
            if (cell.Text.isEmpty() && !cell.Fill) {
                continue;
            }
            // at() finds an entry for each fill and text here, because the first pass visited the
            // same cells.
            const int xf = cell.Fill ? fillXf.at(cell.Fill->rgb() & 0xFFFFFF) : kDefaultXf;
            d.clear();
            Put16(d, static_cast<std::uint32_t>(r));
            Put16(d, static_cast<std::uint32_t>(c));
            Put16(d, static_cast<std::uint32_t>(xf));
            if (cell.Text.isEmpty()) {
                PutRecord(body, kBlank, d);
            } else {
                Put32(d, strings.at(cell.Text));
                PutRecord(body, kLabelSst, d);
            }
        }
    }
    PutRecord(body, kEof, {});
    return body;
}
