// The measurement conditions against simulated stations 0 and 1 through the drive
// link: a monitor-item table of a frequency (Hz) and a speed (r/min), whose unit read
// gives the full scale, the line open and ONLINE.
#pragma once

#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/LinkSession.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/monitor/oscillo/settings/OsiroSettingsEdit.h"
#include "app/monitor/testsupport/MonitorFixture.h"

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
