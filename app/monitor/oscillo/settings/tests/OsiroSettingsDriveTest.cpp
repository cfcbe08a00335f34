// OK of the measurement conditions against simulated drives: the unit each analog
// item reads from its drive gives its full scale; a silent drive and a closed line
// leave the default without a message.
#include "OsiroSettingsDrive.h"
#include "app/link/CommLine.h"

#include <gtest/gtest.h>

namespace {

TEST_F(OsiroSettingsDrive, FullScaleFromTheDrivesUnit)
{
    OsiroSettingsEdit edit(state);
    ChooseItems(edit);
    ASSERT_TRUE(edit.Accept(link));
    EXPECT_EQ(state.Channels[0].MonitorNo, 6);
    EXPECT_EQ(state.Channels[0].FullScale, 1800.0f);
    EXPECT_EQ(state.Channels[1].MonitorNo, 1);
    EXPECT_EQ(state.Channels[1].FullScale, 200.0f);
    EXPECT_EQ(state.Channels[2].Station, 1);
    EXPECT_EQ(state.Channels[2].FullScale, 1800.0f);
    EXPECT_EQ(state.Channels[3].InputBit, 0);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(OsiroSettingsDrive, FailedUnitReadLeavesTheDefault)
{
    ASSERT_EQ(drive_->Command("fault 1 noreply").substr(0, 2), "ok");
    OsiroSettingsEdit edit(state);
    ChooseItems(edit);
    ASSERT_TRUE(edit.Accept(link));
    EXPECT_EQ(state.Channels[0].FullScale, 1800.0f);
    EXPECT_EQ(state.Channels[2].FullScale, 200.0f);
    EXPECT_EQ(state.Channels[2].MonitorNo, 6);

    CommClose();
    LinkSession().OnlineFlag = 0;
    OsiroSettingsEdit offline(state);
    ChooseItems(offline);
    ASSERT_TRUE(offline.Accept(link));
    EXPECT_EQ(state.Channels[0].FullScale, 200.0f);
    EXPECT_EQ(state.Channels[0].MonitorNo, 6);
    EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
