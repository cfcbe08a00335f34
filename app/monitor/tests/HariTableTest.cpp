/*
 * Checks the reading of the needle tip table, first on made-up text and then on the table in the
 * source tree. A record is six numbers, and a result carries both the count of whole records and
 * an error code, so a reading that stops early still tells how far it got. The last test checks
 * the geometry of the real points.
 */
#include "app/core/FileErrors.h"
#include "app/monitor/FullScales.h"
#include "app/monitor/HariTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Record k has X = k and Y = -k, so an entry shows which record filled it.
std::string Records(int count)
{
    std::string text;
    for (int k = 0; k < count; ++k) {
        text += std::to_string(k) + "," + std::to_string(-k) + ",0,0,0,0\r\n";
    }
    return text;
}

TEST(HariTableTest, ReadsAtMost102RecordsAndKeepsTheRest)
{
    HariTable table{};
    // Text beyond the 102nd record is left unread and is no error.
    HariReadResult r = ParseHariTable(Records(150), table);
    EXPECT_EQ(r.Records, 102);
    EXPECT_EQ(r.Error, 0);
    EXPECT_EQ(table[101].X, 101.0f);

    HariTable shorter{};
    // A mark beyond the 40 records to come, to show that a short text leaves the later entries as
    // they were.
    shorter[50].X = 9.0f;
    r = ParseHariTable(Records(40), shorter);
    EXPECT_EQ(r.Records, 40);
    EXPECT_EQ(shorter[39].Y, -39.0f);
    EXPECT_EQ(shorter[50].X, 9.0f);
}

TEST(HariTableTest, ABadFieldOrAnEndInsideARecordStopsTheReading)
{
    HariTable table{};
    // The second record fails at its second number, so only the first is counted.
    HariReadResult r = ParseHariTable("1,2,0,0,0,0\r\n3,x,0,0,0,0\r\n", table);
    EXPECT_EQ(r.Records, 1);
    EXPECT_EQ(r.Error, kErrTypeMismatch);
    r = ParseHariTable("1,2,0,0,0,0\r\n3,4,0\r\n", table);
    EXPECT_EQ(r.Records, 1);
    EXPECT_EQ(r.Error, kErrInputPastEnd);
    // Six numbers a record, however they are spread over lines.
    r = ParseHariTable("1\r\n2\r\n0,0\r\n0,0\r\n", table);
    EXPECT_EQ(r.Records, 1);
    EXPECT_EQ(r.Error, 0);
    EXPECT_EQ(ReadHariTable(QStringLiteral("/nonexistent/Hari.dat"), table).Error, kErrFileNotFound);
}

// The shipped table: tip k on the arc at 225 - 2.7 k degrees, tip 101 a little beyond
// the end at -45 degrees, all at the same distance from the pivot.
TEST(HariTableTest, ShippedTableLiesOnTheDialArc)
{
    const char* source = std::getenv("KELDARE_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    HariTable table{};
    const HariReadResult r = ReadHariTable(QString::fromLocal8Bit(source) + "/data/program/Hari.dat", table);
    ASSERT_EQ(r.Records, 102);
    for (int k = 0; k < kHariPoints; ++k) {
        const double radius = std::hypot(table[k].X, table[k].Y);
        EXPECT_NEAR(radius, 850.0, 1.0) << k;
        const double degrees = std::atan2(table[k].Y, table[k].X) * 180.0 / M_PI;
        // atan2 gives no angle above 180 degrees, so the first tips need a full turn taken off:
        // tip 0 at 225 becomes -135, and tip 16 at 181.8 becomes -178.2. From tip 17, at 179.1,
        // the angle stands as it is.
        double expected = 225.0 - 2.7 * k;
        if (expected > 180.0) {
            expected -= 360.0;
        }
        EXPECT_NEAR(degrees, expected, 0.1) << k;
    }
    EXPECT_LT(table[0].X, 0.0f);
    EXPECT_LT(table[0].Y, 0.0f);
    // Tip 50 is at 225 - 135 = 90 degrees, straight up, so its X is about 0.
    EXPECT_NEAR(table[50].X, 0.0f, 0.1f);
    EXPECT_GT(table[100].X, 0.0f);
    EXPECT_LT(table[101].Y, table[100].Y);
}

}  // namespace
