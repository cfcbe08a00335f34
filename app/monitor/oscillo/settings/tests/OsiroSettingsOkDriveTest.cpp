// OK of the measurement conditions, as the user presses it, with two analog channels
// on a station that answers 0.9 s late, is silent or was left out by the polling: the
// units go one request a turn, so the program is never held more than a reply time-out
// and a half second; a silent station is asked one request's attempts, a left-out one not at all, and
// their channels take the default full scale while the others take their unit's.
#include "OsiroSettingsDrive.h"
#include "app/link/CommLine.h"
#include "app/link/PollingService.h"
#include "app/link/testsupport/FakePollingHost.h"
#include "app/link/testsupport/LoopProbe.h"
#include "app/monitor/oscillo/settings/frmOsiroSettei.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kFaulted = 1;

class OsiroSettingsOkDrive : public OsiroSettingsDrive {
protected:
    // Above the 0.9 s a late station takes.
    OsiroSettingsOkDrive() { replyTimeOut_ = 1000; }

    void SetUp() override
    {
        OsiroSettingsDrive::SetUp();
        InstallPolling(std::make_unique<FakePollingHost>());
    }
    void TearDown() override
    {
        InstallPolling(std::make_unique<FakePollingHost>());
        OsiroSettingsDrive::TearDown();
    }

    // CH1 the running speed of station 0, CH2 and CH3 the running speed and the output
    // frequency of station 1, CH4 nothing; then OK, the event loop turned until the
    // dialog closed: the most requests to station 1 one turn of the loop waited for.
    int Ok()
    {
        frmOsiroSettei dialog(state, link);
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        const char* rows[][2] = {{"00", "Running speed"}, {"01", "Running speed"}, {"01", "Output frequency"}};
        for (int ch = 0; ch < 3; ++ch) {
            QLineEdit& box = dialog.StationBox(ch);
            box.setFocus();
            box.setText(QString::fromLatin1(rows[ch][0]));
            box.clearFocus();
            QComboBox& list = dialog.ItemList(ch);
            const int index = list.findText(QString::fromLatin1(rows[ch][1]));
            EXPECT_GE(index, 0) << ch;
            list.setCurrentIndex(index);
            emit list.activated(index);
        }
        dialog.SampleBox().setText(QStringLiteral("400"));
        emit dialog.SampleBox().textEdited(dialog.SampleBox().text());
        EXPECT_EQ(drive_->Command("traffic reset").substr(0, 2), "ok");
        LoopProbe probe;
        probe.Start();
        dialog.OkButton().click();
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return dialog.result() == QDialog::Accepted; }, 60000));
        probe.Stop();
        return probe.MostInATurn(drive_->FaultedTimes(kFaulted));
    }

};

TEST_F(OsiroSettingsOkDrive, TheUnitsAreReadOneRequestATurnAndALeftOutStationIsNotAsked)
{
    struct Case {
        const char* name;
        // drivesim's fault of station 1; none for a station the polling left out.
        const char* fault;
        // What station 1 is asked; -1 any number, -2 one request's attempts.
        long asked;
        float fullScale;
    };
    const Case cases[] = {
        {"slow", "fault 1 late 900", -1, 1800.0f},
        {"silent", "fault 1 noreply", -2, 200.0f},
        {"left out", nullptr, 0, 200.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fault != nullptr) {
            ASSERT_EQ(drive_->Command(c.fault).substr(0, 2), "ok");
        } else {
            ASSERT_EQ(drive_->Command("fault 1 noreply").substr(0, 2), "ok");
            Polling()->ExcludeStation(kFaulted);
        }
        EXPECT_LE(Ok(), 1);
        if (c.asked >= 0) {
            EXPECT_EQ(AskedOf(kFaulted), c.asked);
        } else if (c.asked == -2) {
            EXPECT_EQ(AskedOf(kFaulted), ConfiguredAttempts());
        }
        EXPECT_EQ(state.Channels[0].FullScale, 1800.0f);
        EXPECT_EQ(state.Channels[1].Station, kFaulted);
        EXPECT_EQ(state.Channels[1].MonitorNo, 6);
        EXPECT_EQ(state.Channels[1].FullScale, c.fullScale);
        EXPECT_EQ(state.Channels[2].FullScale, 200.0f);
        EXPECT_EQ(state.Setting.SamplingTime, 400);
        ASSERT_EQ(drive_->Command("fault 1 none").substr(0, 2), "ok");
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
