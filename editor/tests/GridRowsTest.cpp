// A record as its grid row and a grid row as its record.
#include "editor/GridRows.h"

#include <gtest/gtest.h>

namespace {

// A record whose fields between them use the special spellings of a row: the increment -1 shows as
// "No", the code 255 as "00FF", the range {500, 0} as "0-500". The condition with an empty last
// value becomes "MODE/2", the one with two values "160=1-3".
EditorRecord Sample()
{
    EditorRecord r;
    r.Pr = "9";
    r.HelpId = "1009";
    r.Name = "Rated current";
    r.Unit = "A";
    r.Min = {"1", "0.1", "-1"};
    r.Factory = "0";
    r.FuncCode = "255";
    r.RangeCheck = "1";
    r.Ranges = {{500, 0}, {0, 9999}};
    r.Conds = {{"MODE", 1, "2", ""}, {"160", 2, "1", "3"}};
    return r;
}

TEST(GridRowsTest, ShowsARecordInItsThirteenCells)
{
    const RowCells cells = RecordToCells(Sample());
    const RowCells want = {"9", "Rated current", "0-500,9999", "1", "1", "0.1", "No", "A", "0", "1009", "00FF",
                           "2", "MODE/2,160=1-3"};
    EXPECT_EQ(cells, want);
    // The way back must give an equal record, so nothing may be lost in the cell texts.
    EXPECT_EQ(CellsToRecord(cells), Sample());
}

TEST(GridRowsTest, FunctionCodesAsFourHexadecimalDigits)
{
    const struct {
        const char* decimal;
        const char* hex;
    } cases[] = {{"0", "0000"},    {"255", "00FF"},    {"-1", "FFFF"},  {"65536", "0000"},
                 {"4660", "1234"}, {"-32768", "8000"}, {"12ab", "12ab"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FuncCodeToHex(QString::fromLatin1(c.decimal)), QString::fromLatin1(c.hex)) << c.decimal;
    }
    // Digits are read as a signed 16-bit number: 8000 becomes -32768. Five digits, a foreign
    // letter or a leading blank give no value, while an empty cell counts as 0.
    const struct {
        const char* hex;
        std::optional<QString> decimal;
    } back[] = {{"8000", "-32768"},      {"00FF", "255"},       {"ffff", "-1"},       {"", "0"},
                {"12345", std::nullopt}, {"12G", std::nullopt}, {" 12", std::nullopt}};
    for (const auto& c : back) {
        EXPECT_EQ(HexToFuncCode(QString::fromLatin1(c.hex)), c.decimal) << c.hex;
    }
}

TEST(GridRowsTest, ABlankRowAndLooseCellsBecomeTheDefaults)
{
    RowCells none{};
    for (int k = 0; k < 3; ++k) {
        // The column constants count from 1 and the array from 0, hence the - 1.
        none[static_cast<std::size_t>(kColMin1 - 1 + k)] = "No";
    }
    const EditorRecord blank = CellsToRecord(none);
    EXPECT_TRUE(blank.Pr.isEmpty());
    EXPECT_TRUE(blank.Ranges.empty());
    EXPECT_TRUE(blank.Conds.empty());
    // "No" turns into "1" in the first increment but into "-1" in the other two.
    EXPECT_EQ(blank.Min, (std::array<QString, 3>{"1", "-1", "-1"}));
    EXPECT_EQ(blank.Factory, QStringLiteral("0"));
    EXPECT_EQ(blank.FuncCode, QStringLiteral("0"));
    EXPECT_EQ(blank.RangeCheck, QStringLiteral("0"));

    RowCells cells{};
    cells[kColMin1 - 1] = "1";
    cells[kColMin1] = "No";
    // A decimal comma is stored as a point.
    cells[kColFactory - 1] = "0,5";
    // The count cell is not believed: the text beside it lists two conditions, and two are read.
    cells[kColCondCount - 1] = "5";
    cells[kColConds - 1] = "MODE=1,OP=OPT-RS";
    const EditorRecord r = CellsToRecord(cells);
    EXPECT_EQ(r.Min[0], QStringLiteral("1"));
    EXPECT_EQ(r.Min[1], QStringLiteral("-1"));
    EXPECT_EQ(r.Factory, QStringLiteral("0.5"));
    ASSERT_EQ(r.Conds.size(), 2u);
    // The dash splits a value only in cases like "1-3"; here it belongs to the text.
    EXPECT_EQ(r.Conds[1].Value, QStringLiteral("OPT-RS"));
}

// An increment keeps its spelling; only the save's check tells the increments from
// other texts, which are kept as they are for it to name.
TEST(GridRowsTest, IncrementsKeepTheirSpelling)
{
    // Accepted are 1, 0.1, 0.01 and 0.001 in several spellings, besides "No" and "-1". A blank in
    // front is enough to fail.
    const struct {
        const char* cell;
        bool increment;
    } cases[] = {{"1", true},       {"0.1", true},  {"0.01", true}, {"0.001", true}, {"0.10", true},
                 {".1", true},      {"1.0", true},  {"No", true},   {"-1", true},    {"0.0001", false},
                 {"0.5", false},    {"", false},    {"x", false},   {" 0.1", false}, {"10", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsIncrementCell(QString::fromLatin1(c.cell)), c.increment) << c.cell;
        RowCells cells{};
        for (int k = 0; k < 3; ++k) {
            cells[static_cast<std::size_t>(kColMin1 - 1 + k)] = QString::fromLatin1(c.cell);
        }
        const EditorRecord r = CellsToRecord(cells);
        const QString cell = QString::fromLatin1(c.cell);
        // What the second and third increments should hold; the first differs from them only for
        // "No".
        const QString none = cell == QLatin1String("No") ? QStringLiteral("-1") : cell;
        EXPECT_EQ(r.Min[0], cell == QLatin1String("No") ? QStringLiteral("1") : none) << c.cell;
        EXPECT_EQ(r.Min[1], none) << c.cell;
        EXPECT_EQ(r.Min[2], none) << c.cell;
    }
}

}  // namespace
