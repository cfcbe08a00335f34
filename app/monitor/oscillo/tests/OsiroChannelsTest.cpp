// The channel queries through the monitor-item table: drawable or not, the unit, the
// monitor number by series, whether a measurement can use a channel, and the first
// no-display item.
#include "app/core/ConfiguredStations.h"
#include "app/core/ReferenceData.h"
#include "app/core/SystemDataRecord.h"
#include "app/monitor/oscillo/OsiroChannels.h"

#include <gtest/gtest.h>

namespace {

// A series of 0 makes a row for any model without a row of its own. Mode 255 marks an item that is
// not displayed, and the code is 1536 plus the monitor number.
MonitorItem Row(int item, const char* name, int mode, int series, int monitorNo, const char* unit = "")
{
    MonitorItem row;
    row.ItemNo = static_cast<std::int16_t>(item);
    row.Name = QString::fromUtf8(name);
    row.Unit = QString::fromUtf8(unit);
    row.UseMask = 255;
    row.DispMode = static_cast<std::uint8_t>(mode);
    row.MonitorCode = static_cast<std::int16_t>(1536 + monitorNo);
    row.ModelKey = static_cast<std::int16_t>(series);
    return row;
}

// MonitorNo is 0 rather than -1 so that the channel counts as a monitor item; the test of a
// terminal bit sets -1 itself.
OsiroChannel Channel(int station, const char* item)
{
    OsiroChannel channel;
    channel.Station = static_cast<std::int16_t>(station);
    channel.ItemName = QString::fromUtf8(item);
    channel.MonitorNo = 0;
    return channel;
}

// The item table and the station table are global, so they are reset before and after each test
// and no rows reach another one.
class OsiroChannelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetReferences();
        ResetSystemData();
        // Item 1 has a row of its own for series 247 with another monitor number.
        References().MonitorItems = {
            Row(5, "Output current", 1, 0, 2, "A"), Row(1, "Output frequency", 1, 0, 1, "Hz"),
            Row(1, "Output frequency", 1, 247, 41, "Hz"), Row(0, "(none)", 255, 0, 0), Row(9, "Spare", 255, 0, 9),
        };
        // Stations 0 and 5 are the configured ones, and the model of station 5 belongs to series
        // 247. The station list is derived from this table and must be built again after every
        // change to it.
        SystemData().StationTable.Station[0].ModelName.Assign(QStringLiteral("VQ-K340"));
        SystemData().StationTable.Station[5].ModelName.Assign(QStringLiteral("VQ-M440"));
        BuildConfiguredStationList();
    }
    void TearDown() override
    {
        ResetReferences();
        ResetSystemData();
    }
};

// Drawing needs both a station and an item with a display mode. Station -1, an item of mode 255, a
// terminal name missing from the table and a name in other letter case each fail.
TEST_F(OsiroChannelsTest, OnlyAStationsItemWithADisplayModeIsDrawn)
{
    EXPECT_TRUE(GetChannelStatus(Channel(0, "Output current")));
    EXPECT_TRUE(GetChannelStatus(Channel(5, "Output frequency")));
    EXPECT_FALSE(GetChannelStatus(Channel(-1, "Output current")));
    EXPECT_FALSE(GetChannelStatus(Channel(0, "(none)")));
    EXPECT_FALSE(GetChannelStatus(Channel(0, "STF")));
    EXPECT_FALSE(GetChannelStatus(Channel(0, "output current")));

    OsiroState state;
    state.Channels[2] = Channel(5, "Output current");
    EXPECT_EQ(DrawableChannels(state), (std::array<bool, kOsiroChannelCount>{false, false, true, false}));
}

// The unit is looked up by item name alone, and a name not in the table gives an empty text.
TEST_F(OsiroChannelsTest, TheUnitIsFoundAlsoWithoutAStation)
{
    EXPECT_EQ(GetKoumokuTanni(Channel(0, "Output frequency")), QStringLiteral("Hz"));
    EXPECT_EQ(GetKoumokuTanni(Channel(-1, "Output current")), QStringLiteral("A"));
    EXPECT_EQ(GetKoumokuTanni(Channel(0, "STF")), QString());
}

// Station 5 gets 41 from the row of series 247, although the general row with 1 comes first in the
// table. Station 0 has no such row and gets the general number.
TEST_F(OsiroChannelsTest, TheMonitorNumberComesFromTheSeriesOwnRows)
{
    EXPECT_EQ(ChannelMonitorNo(Channel(5, "Output frequency")), std::optional<std::int16_t>(41));
    EXPECT_EQ(ChannelMonitorNo(Channel(0, "Output frequency")), std::optional<std::int16_t>(1));
    EXPECT_EQ(ChannelMonitorNo(Channel(0, "STF")), std::nullopt);
}

// A terminal has no row in the table, so it qualifies through its bit number with MonitorNo at -1.
// A fresh channel has neither and is refused.
TEST_F(OsiroChannelsTest, AMeasurementUsesAStationsDrawableItemOrATerminalBit)
{
    EXPECT_TRUE(ChannelUsable(Channel(0, "Output current")));
    EXPECT_FALSE(ChannelUsable(Channel(-1, "Output current")));
    EXPECT_FALSE(ChannelUsable(Channel(0, "Spare")));
    OsiroChannel bit = Channel(5, "STF");
    bit.MonitorNo = -1;
    bit.OutputBit = 3;
    EXPECT_TRUE(ChannelUsable(bit));
    EXPECT_FALSE(ChannelUsable(OsiroChannel()));
}

TEST_F(OsiroChannelsTest, TheFirstNoDisplayItemAndTheFirstStationStartTheTrigger)
{
    EXPECT_EQ(FirstOsiroItemName(), QStringLiteral("(none)"));
    EXPECT_EQ(FirstOsiroStation(), 0);
    // Keeps the three displayed rows and cuts off both rows of mode 255, so no item is left to
    // find.
    References().MonitorItems.resize(3);
    EXPECT_EQ(FirstOsiroItemName(), QString());
    SystemData().StationTable.Station[0] = StationInfo();
    BuildConfiguredStationList();
    EXPECT_EQ(FirstOsiroStation(), 5);
    SystemData().StationTable.Station[5] = StationInfo();
    BuildConfiguredStationList();
    // Without any configured station the answer is 0 again, the same as when station 0 is the
    // first one.
    EXPECT_EQ(FirstOsiroStation(), 0);
}

}  // namespace
