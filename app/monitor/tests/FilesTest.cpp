/*
 * Checks that the two monitoring record formats survive a round trip and that damaged text gives
 * an error code. Records are appended to a byte string in memory, compared with the exact expected
 * text, then read back. An Mdt record is found by its index and spans two lines, the second laid
 * out by a key taken from the item number. An Mmt record is read field by field from a running
 * reader.
 */
#include "app/core/FileErrors.h"
#include "app/monitor/MdtFile.h"
#include "app/monitor/MmtFile.h"
#include "app/monitor/testsupport/MonitorFixture.h"
#include "modelfile/CommaFields.h"
#include "platform/CodePage.h"

namespace {

constexpr int kCp = platform::kCodePageWestern;

class FilesTest : public MonitorFixture {};

TEST_F(FilesTest, MdtRecordOfEveryKey)
{
    // The fixture's table has no item 60, so the range lamps need their own row. Item 77 below
    // stays out of the table and still gets the two-text line.
    References().MonitorItems.push_back(MonitorRow(60, "Range lamps", 8, 16, 0));
    MdtRecord r;
    r.Station = QStringLiteral("05");
    r.Contents.NowText = QStringLiteral("12.50Hz ");
    r.Contents.MaxText = QStringLiteral("60.00Hz ");
    r.Contents.SoftText = QStringLiteral("1.5kW");
    r.Contents.Inputs[0] = true;
    r.Contents.Inputs[11] = true;
    r.Contents.Outputs[1] = true;
    r.Contents.RangeColors = {255, 4210752};
    struct Case {
        int item;
        const char* line2;
    };
    for (const Case& c : {Case{0, ""}, Case{1, "\"12.50Hz \",\"60.00Hz \""}, Case{4, "1,0,0,0,0,0,0,0,0,0,0,1"},
                          Case{5, "0,1,0,0,0,0"}, Case{10, "\"1.5kW\""}, Case{60, "255,4210752"},
                          Case{6, "\"12.50Hz \",\"60.00Hz \""}, Case{8, "\"12.50Hz \",\"60.00Hz \""},
                          Case{77, "\"12.50Hz \",\"60.00Hz \""}}) {
        r.ItemNo = c.item;
        std::string bytes;
        AppendMdtRecord(bytes, r, MdtFileKey(c.item), kCp);
        EXPECT_EQ(bytes, "\"05\"," + std::to_string(c.item) + "\r\n" + c.line2 + "\r\n") << c.item;
        // Starts fresh, so the second write can match only through what the read put in.
        MdtRecord back;
        ASSERT_EQ(ReadMdtRecord(bytes, 0, kCp, back), 0) << c.item;
        std::string again;
        AppendMdtRecord(again, back, MdtFileKey(c.item), kCp);
        EXPECT_EQ(again, bytes) << c.item;
    }
}

// Line 2 is read by the key of the record's own item number, one record two lines.
TEST_F(FilesTest, MdtReadsRecordsByTheirOwnKey)
{
    // Records 0, 1 and 2 carry items 0, 4 and 1. The blank line counts as record 0's second line,
    // or record 1 would start one line off.
    const std::string bytes = "\"00\",0\r\n\r\n\"05\",4\r\n1,1,0,0,0,0,0,0,0,0,0,0\r\n\"05\",1\r\n\"a\",\"b\"\r\n";
    MdtRecord r;
    ASSERT_EQ(ReadMdtRecord(bytes, 1, kCp, r), 0);
    EXPECT_EQ(r.ItemNo, 4);
    EXPECT_TRUE(r.Contents.Inputs[1]);
    ASSERT_EQ(ReadMdtRecord(bytes, 2, kCp, r), 0);
    EXPECT_EQ(r.Contents.MaxText, "b");
    EXPECT_EQ(ReadMdtRecord(bytes, 3, kCp, r), kErrInputPastEnd);
    EXPECT_EQ(ReadMdtRecord("\"05\",x\r\n\r\n", 0, kCp, r), kErrTypeMismatch);
    EXPECT_EQ(ReadMdtRecord("\"05\",4\r\n1,1,0\r\n", 0, kCp, r), kErrInputPastEnd);
    // Three reads have failed since record 2 was read, and its text still stands.
    EXPECT_EQ(r.Contents.MaxText, "b");
}

TEST_F(FilesTest, MmtRecordKeepsTrailingBlanksAndTakesShortLinesFromTheNext)
{
    MmtRecord r;
    r.Station = QStringLiteral("05");
    r.Item = QStringLiteral("Output frequency");
    r.NowText = QStringLiteral("12.50Hz ");
    r.MaxText = QStringLiteral("60.00Hz ");
    r.FullScale = QStringLiteral("7.5");
    r.NowX = -601.0f;
    r.NowY = 40.5f;
    r.MaxX = 0.0f;
    r.MaxY = 850.0f;
    std::string bytes;
    AppendMmtRecord(bytes, r, kCp);
    EXPECT_EQ(bytes, "\"05\",\"Output frequency\",\"12.50Hz \",\"60.00Hz \",\"7.5\",0,-601,40.5,0,850\r\n");
    CommaFieldReader reader(bytes);
    MmtRecord back;
    ASSERT_EQ(ReadMmtRecord(reader, kCp, back), 0);
    EXPECT_EQ(back.NowText, "12.50Hz ");
    EXPECT_EQ(back.MaxY, 850.0f);

    // Four fields end the first line, so the full scale and the numbers come from the next one,
    // and the last number, 4, lands in MaxY.
    CommaFieldReader split("\"05\",\"x\",\"\",\"\"\r\n\"---\",0,1,2,3,4\r\n");
    ASSERT_EQ(ReadMmtRecord(split, kCp, back), 0);
    EXPECT_EQ(back.FullScale, "---");
    EXPECT_EQ(back.MaxY, 4.0f);
    // The letter stands in the place of NowX, after the full scale and the 0.
    CommaFieldReader bad("\"05\",\"x\",\"\",\"\",\"1\",0,a,2,3,4\r\n");
    EXPECT_EQ(ReadMmtRecord(bad, kCp, back), kErrTypeMismatch);
    EXPECT_EQ(back.Item, "x");
}

}  // namespace
