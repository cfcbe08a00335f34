// Workbooks written and read back: texts as shared strings (across CONTINUE records),
// exact fills, blank filled cells, the sheet name; the number and blank records other
// programs write; and damaged, older or encrypted workbooks refused with their reason.
#include "grid/xls/BiffReader.h"
#include "grid/xls/BiffRecords.h"
#include "grid/xls/BiffWriter.h"
#include "grid/xls/XlsFile.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace biff;

// The same colour as the bytes C0 FF FF that the hand-built palette below holds.
const QColor kCyan(192, 255, 255);
const QColor kWhite(255, 255, 255);

// Covers the shapes that matter for reading back: a trailing cell with nothing in it, cells with
// only a fill, non-Latin text, an empty row between others and an empty cell before a filled-in
// one.
SheetCells Sample()
{
    SheetCells sheet;
    sheet.Name = QStringLiteral("list.xls");
    sheet.Rows = {
        {{"0", kWhite}, {"Torque boost", kWhite}, {"1.50", kWhite}, {"9999", kWhite}, {"", kWhite}, {"", std::nullopt}},
        {{"1", kCyan}, {QString::fromUtf8("\xe5\x90\x8d\xe7\xa7\xb0"), kCyan}, {"", kCyan}},
        {},
        {{"", std::nullopt}, {"x", std::nullopt}},
    };
    return sheet;
}

// The cells as a reader gives them back: trailing cells without text or fill are not there.
SheetCells Trimmed(SheetCells sheet)
{
    for (auto& row : sheet.Rows) {
        while (!row.empty() && row.back().Text.isEmpty() && !row.back().Fill) {
            row.pop_back();
        }
    }
    // Runs after the cells are trimmed, since a row may become empty only then.
    while (!sheet.Rows.empty() && sheet.Rows.back().empty()) {
        sheet.Rows.pop_back();
    }
    return sheet;
}

// Compares with the trimmed cells and the adjusted name, not with the raw input. The size checks
// are ASSERTs because the loops index `read` by the expected sizes; a failed one leaves this
// helper only, not the calling test.
void ExpectSame(const SheetCells& read, const SheetCells& written)
{
    const SheetCells expected = Trimmed(written);
    EXPECT_EQ(read.Name, SheetName(written.Name));
    ASSERT_EQ(read.Rows.size(), expected.Rows.size());
    for (std::size_t r = 0; r < expected.Rows.size(); ++r) {
        ASSERT_EQ(read.Rows[r].size(), expected.Rows[r].size()) << r;
        for (std::size_t c = 0; c < expected.Rows[r].size(); ++c) {
            EXPECT_EQ(read.Rows[r][c], expected.Rows[r][c]) << r << "," << c;
        }
    }
}

TEST(XlsFile, CellsTextsAndFillsReadBackExactly)
{
    SheetError error = SheetError::None;
    // Goes through the compound file, where the next test uses the bare stream.
    const std::string bytes = XlsFileBytes(Sample(), error);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.substr(0, 8), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));  // a compound file
    SheetCells read;
    ASSERT_TRUE(ReadXlsBytes(bytes, read, error));
    ExpectSame(read, Sample());
}

// Covers both ways a table outgrows a record: a break between two strings and a break inside one.
TEST(XlsFile, SharedStringsGoOnInContinueRecords)
{
    SheetCells sheet;
    sheet.Name = QStringLiteral("many");
    // Each string takes 15 to 21 bytes with its header, about 60,000 in all, so the table spreads
    // over several records of at most 8,224 bytes.
    for (int r = 0; r < 3000; ++r) {
        sheet.Rows.push_back({{QStringLiteral("text %1").arg(r), std::nullopt}});
    }
    // 20,000 bytes of characters, more than two full records, so this string must be continued at
    // least twice.
    sheet.Rows.push_back({{QString(10000, QLatin1Char('L')), std::nullopt}});
    const std::optional<std::string> stream = WorkbookStream(sheet);
    ASSERT_TRUE(stream);
    SheetCells read;
    SheetError error = SheetError::None;
    ASSERT_TRUE(ReadWorkbookStream(*stream, read, error));
    ExpectSame(read, sheet);
}

TEST(XlsFile, SheetNamesTheFormatTakes)
{
    // Each forbidden character becomes one underscore, so the length stays the same.
    EXPECT_EQ(SheetName(QStringLiteral("a[b]c:d*e?f/g\\h.xls")), QStringLiteral("a_b_c_d_e_f_g_h.xls"));
    EXPECT_EQ(SheetName(QString(40, QLatin1Char('n'))).size(), 31);
    EXPECT_EQ(SheetName({}), QStringLiteral("Sheet1"));
}

TEST(XlsFile, TooManyRowsOrColoursAreNotWritten)
{
    SheetCells rows;
    // One row too many is enough, even with no cells in the rows.
    rows.Rows.resize(kSheetMaxRows + 1);
    SheetError error = SheetError::None;
    EXPECT_TRUE(XlsFileBytes(rows, error).empty());
    EXPECT_EQ(error, SheetError::TooLarge);
    SheetCells colours;
    // Sixty distinct colours cannot fit the 56 palette entries, whichever of them the default
    // palette already holds.
    for (int i = 0; i < 60; ++i) {
        colours.Rows.push_back({{"", QColor(i, 1, 2)}});
    }
    EXPECT_FALSE(WorkbookStream(colours));
}

// A workbook stream built record by record, with one worksheet after the globals.
class Stream {
public:
    // The version can be changed so that a test can pose as an older workbook.
    Stream& Globals(std::uint16_t version = kBiff8) { return Record(kBof, Bof(version, kGlobals)); }
    // Returns the stream for chaining; the order of the calls is the order of the records, and so
    // also the numbering of the formats.
    Stream& Record(std::uint16_t id, const std::string& data)
    {
        PutRecord(out_, id, data);
        return *this;
    }
    // An XF record with a solid fill of palette index `index` (-1 none).
    Stream& Xf(int index)
    {
        // The same 20 bytes as the writer's format, with all but the fill left zero.
        std::string d(20, '\0');
        if (index >= 0) {
            // Byte 17 is the top byte of the 32-bit field at 14, so 0x04 there equals 1 << 26.
            d[17] = 0x04;  // solid pattern in the top bits
            d[18] = static_cast<char>(index);
        }
        return Record(kXf, d);
    }
    // Writes 8-bit strings, which WorkbookStream itself never produces, into a single record.
    // {"a"} gives the counts 1 and 1, the length 1, the flag 0 and the letter: 12 bytes.
    Stream& Sst(const std::vector<std::string>& latin1)
    {
        std::string d;
        Put32(d, static_cast<std::uint32_t>(latin1.size()));
        Put32(d, static_cast<std::uint32_t>(latin1.size()));
        for (const std::string& s : latin1) {
            Put16(d, static_cast<std::uint32_t>(s.size()));
            d += '\0';
            d += s;
        }
        return Record(kSst, d);
    }
    // The sheet entry, the end of the globals and the worksheet's records.
    std::string Sheet(const std::string& records)
    {
        // Call last and once, because it ends the globals. `records` must bring its own EOF;
        // leaving that out is how the "no end" case is made.
        std::string entry;
        Put32(entry, 0);
        // Visible, a worksheet, a name of one character, 8-bit, "S". The explicit length keeps the
        // zero bytes, at which the literal would otherwise end.
        entry += std::string("\0\0\x01\0S", 5);
        const std::size_t at = out_.size() + 4;
        Record(kBoundSheet, entry);
        Record(kEof, {});
        std::string pos;
        // Taken after the EOF record, when the length of the globals is final and equals the
        // worksheet's position.
        Put32(pos, static_cast<std::uint32_t>(out_.size()));
        out_.replace(at, 4, pos);
        PutRecord(out_, kBof, Bof(kBiff8, kWorksheet));
        out_ += records;
        return out_;
    }
    static std::string Bof(std::uint16_t version, std::uint16_t type)
    {
        std::string d;
        Put16(d, version);
        Put16(d, type);
        return d + std::string(12, '\0');
    }
    // One whole record: row, column and format, which the cell records here share, then the part
    // that depends on the record type.
    static std::string Cell(std::uint16_t id, int row, int col, int xf, const std::string& rest)
    {
        std::string d;
        Put16(d, static_cast<std::uint32_t>(row));
        Put16(d, static_cast<std::uint32_t>(col));
        Put16(d, static_cast<std::uint32_t>(xf));
        std::string r;
        PutRecord(r, id, d + rest);
        return r;
    }

private:
    std::string out_;
};

std::string Eof()
{
    std::string r;
    PutRecord(r, kEof, {});
    return r;
}

// Uses record types that WorkbookStream does not write, built by hand from their bytes.
TEST(XlsFile, NumbersBlanksAndLabelsOfOtherWriters)
{
    std::string number(8, '\0');
    const double v = 60.5;
    // Copies the host's byte order, which matches the file's on a little-endian machine.
    std::memcpy(number.data(), &v, 8);
    std::string rk;
    // The low two bits are flags: 2 marks an integer, 1 a value to be divided by 100. The number
    // itself starts at bit 2.
    Put32(rk, (9999u << 2) | 2u);  // integer 9999
    std::string mulrk;
    Put16(mulrk, 2);  // row 2
    Put16(mulrk, 1);  // from column 1
    // With both flags set, 150 is read as 150 / 100 = 1.5; with the integer flag alone, 7 stays 7.
    for (const std::uint32_t value : {(150u << 2) | 3u, (7u << 2) | 2u}) {  // 1.5 (hundredths), 7
        Put16(mulrk, 0);
        Put32(mulrk, value);
    }
    // The last column closes the record: two values from column 1 end in column 2.
    Put16(mulrk, 2);
    std::string mulblank;
    Put16(mulblank, 3);  // row
    Put16(mulblank, 0);  // first column
    // Formats are numbered as the stream below adds them: 0 has no fill, 1 has the fill of palette
    // index 10.
    Put16(mulblank, 0);  // its format: no fill
    Put16(mulblank, 1);  // the next one's: filled
    Put16(mulblank, 1);  // last column
    std::string label;
    Put16(label, 3);
    label += '\0';
    label += "abc";
    std::string palette;
    Put16(palette, 56);
    for (int i = 0; i < 56; ++i) {
        // Position 2 is palette index 8 + 2 = 10, the one that Xf(10) names.
        palette += std::string(i == 2 ? "\xC0\xFF\xFF\0" : "\0\0\0\0", 4);
    }
    // The palette comes after the formats that use it, and the label of row 0 after the cells of
    // row 3, so the result must not depend on either order.
    const std::string stream = Stream()
                                   .Globals()
                                   .Xf(-1)
                                   .Xf(10)
                                   .Record(kPalette, palette)
                                   .Sheet(Stream::Cell(kNumber, 0, 0, 0, number) + Stream::Cell(kRk, 1, 0, 1, rk) +
                                          [&] {
                                              std::string r;
                                              PutRecord(r, kMulRk, mulrk);
                                              PutRecord(r, kMulBlank, mulblank);
                                              return r;
                                          }() +
                                          Stream::Cell(kLabel, 0, 1, 0, label) + Eof());
    SheetCells sheet;
    SheetError error = SheetError::None;
    ASSERT_TRUE(ReadWorkbookStream(stream, sheet, error));
    // Checked with ASSERT before the rows are indexed; the highest row used is 3.
    ASSERT_EQ(sheet.Rows.size(), 4U);
    EXPECT_EQ(sheet.Rows[0][0].Text, QStringLiteral("60.5"));
    EXPECT_EQ(sheet.Rows[0][1].Text, QStringLiteral("abc"));
    EXPECT_EQ(sheet.Rows[1][0], (SheetCell{"9999", kCyan}));
    // Three cells although the record starts at column 1: the missing column 0 is filled with an
    // empty cell.
    ASSERT_EQ(sheet.Rows[2].size(), 3U);
    ASSERT_EQ(sheet.Rows[3].size(), 2U);
    EXPECT_EQ(sheet.Rows[2][1].Text, QStringLiteral("1.5"));
    EXPECT_EQ(sheet.Rows[2][2].Text, QStringLiteral("7"));
    EXPECT_EQ(sheet.Rows[3][1], (SheetCell{"", kCyan}));
    EXPECT_FALSE(sheet.Rows[3][0].Fill);
}

// Each case damages one thing and expects its own error, so a refusal for a different reason fails
// too.
TEST(XlsFile, DamagedOlderAndEncryptedWorkbooksAreRefused)
{
    std::string dims;
    Put32(dims, 0);
    // The end of the row range, far above the 65,536 rows allowed; no cell is needed for the
    // refusal.
    Put32(dims, 2000000);
    dims += std::string(6, '\0');
    std::string sstIndex;
    // The table will hold one string, so index 5 points past it.
    Put32(sstIndex, 5);
    std::string rows;
    PutRecord(rows, kDimensions, dims);
    // Left without an EOF so that it serves two cases: with one added only the index is wrong, and
    // with three bytes cut off the last record announces ten bytes of data but has seven.
    const std::string cut = Stream().Globals().Xf(-1).Sst({"a"}).Sheet(Stream::Cell(kLabelSst, 0, 0, 0, sstIndex));
    struct Case {
        std::string name;
        std::string stream;
        SheetError error;
    };
    const Case cases[] = {
        {"empty", "", SheetError::NotWorkbook},
        {"older version", Stream().Globals(0x0500).Sheet(Eof()), SheetError::OldVersion},
        {"encrypted", Stream().Globals().Record(kFilePass, std::string(6, '\0')).Sheet(Eof()), SheetError::Encrypted},
        {"bad string index", cut + Eof(), SheetError::Broken},
        {"cut record", cut.substr(0, cut.size() - 3), SheetError::Broken},
        {"no end", Stream().Globals().Sheet({}), SheetError::Broken},
        {"millions of rows", Stream().Globals().Sheet(rows + Eof()), SheetError::TooLarge},
        {"palette count", Stream().Globals().Record(kPalette, std::string("\x40\0", 2)).Sheet(Eof()), SheetError::Broken},
        {"sst count", Stream().Globals().Record(kSst, std::string("\1\0\0\0\x10\0\0\0", 8)).Sheet(Eof()),
         SheetError::Broken},
    };
    for (const Case& c : cases) {
        SheetCells sheet;
        // A marker that must survive, showing that a refused stream leaves the caller's sheet
        // alone.
        sheet.Name = QStringLiteral("kept");
        SheetError error = SheetError::None;
        EXPECT_FALSE(ReadWorkbookStream(c.stream, sheet, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(sheet.Name, QStringLiteral("kept")) << c.name;
    }
    SheetCells sheet;
    SheetError error = SheetError::None;
    EXPECT_FALSE(ReadXlsBytes("not a compound file at all", sheet, error));
    EXPECT_EQ(error, SheetError::NotWorkbook);
}

}  // namespace
