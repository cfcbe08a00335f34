// OK of the measurement conditions against simulated drives: the unit each analog
// item reads from its drive gives its full scale; a silent drive and a closed line
// leave the default without a message.
#include "app/link/CommLine.h"
#include "app/link/LinkSession.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/monitor/oscillo/settings/OsiroSettingsEdit.h"
#include "app/monitor/testsupport/MonitorFixture.h"

#include <gtest/gtest.h>

namespace {

class OsiroSettingsDrive : public LinkDrive {
protected:
    void SetUp() override
    {
        drivesimArguments_ = {"--station", "0", "--station", "1"};
        LinkDrive::SetUp();
        References().MonitorItems = {
            MonitorRow(0, "None", 255, 255, 0),
            MonitorRow(1, "Output frequency", 14, 1, 0, "Hz"),
            MonitorRow(6, "Running speed", 14, 1, 0, "r/min"),
        };
        Configure({0, 1});
        Open();
        LinkSession().OnlineFlag = -1;
        state.Setting.SamplingTime = 1000;
    }
    void TearDown() override
    {
        LinkSession().OnlineFlag = 0;
        LinkDrive::TearDown();
    }

    // CH1 and CH3 on the running speed, CH2 on the output frequency, CH4 on STF.
    void ChooseItems(OsiroSettingsEdit& edit)
    {
        const char* items[] = {"Running speed", "Output frequency", "Running speed", "STF"};
        for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
            edit.FocusStation(ch);
            edit.LeaveStation(ch, ch == 2 ? QStringLiteral("01") : QStringLiteral("00"));
            edit.ChooseItem(ch, static_cast<int>(edit.List(ch).Entries.indexOf(QString::fromLatin1(items[ch]))));
        }
        edit.SetSampleText(QStringLiteral("400"));
    }

    BoxRecorder boxes;
    LinkMonitorDrive link;
    OsiroState state;
};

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
